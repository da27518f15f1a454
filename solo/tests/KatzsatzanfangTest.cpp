/*
 * Writes cut or altered trolley records to a temporary file K and reads it back with two separate
 * readers, katzmaßelesenET and katzlesenTG. The first test compares both with figures fixed in a
 * table, so those depend on the contents of two records in the database folder. The second takes
 * generated variants and works out the expected values from the items of the file just written.
 * Both tests check acceptance first and compare numbers only where the reader accepted the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Feldfolge.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "core/tests/TempDir.h"
#include "project/tests/Katzvarianten.h"
#include "project/tests/Satzaenderung.h"
#include "solo/files/Nahtauswahl.h"
#include "solo/report/kapitel/Transportgewichte.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::test::ganz;
using project::test::schreibe;

namespace {

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

// The record is named with its folder, as in "EKatze/EK 5t". The altered text is returned, and the
// tests write it to their own directory.
std::string geändert(const char* satz, std::size_t ab, std::size_t stelle, const char* ersatz) {
    return project::test::geändert(datenbank / satz, ab, stelle, ersatz);
}

// The weld-detail page and the transport weights read the first lines of the record only, their
// numbers as typed (no number counting 0): damage behind them leaves them their values.
TEST(Katzsatzanfang, DimensionsAndTransportWeightsOfACutOrDamagedRecord) {
    const struct {
        const char* fall;
        const char* satz;
        std::size_t ab, stelle;
        const char* ersatz;
        // laenge is L1 + L2 + L3: with L1 unreadable, 2100 falls to 1800, so L1 is 300 here. Both
        // are set or both empty, as the loop tests laenge alone before using bezug.
        std::optional<float> laenge, bezug;            // nothing: refused by the weld-detail page
        // In the comma case, lx keeps 2100 because L1 to L3 stand before the split, while 650
        // moves from item 15 to item 16 and turns up as gewichtlam.
        std::optional<float> lx, gewicht, gewichtlam;  // nothing: no transport values
    } fälle[] = {
        {"whole", "EKatze/EK 5t", ganz, ganz, "", 2100, 850, 2100, 650, 45},
        {"whole", "WKatze/WK 5t", ganz, ganz, "", 2200, 900, 2200, 900, 45},
        {"cut behind line 16", "EKatze/EK 5t", 16, ganz, "", 2100, 850, 2100, 650, 45},
        {"cut before line 16", "EKatze/EK 5t", 15, ganz, "", 2100, 850, {}, {}, {}},
        {"cut behind line 6", "EKatze/EK 5t", 6, ganz, "", 2100, 850, {}, {}, {}},
        {"cut before line 6", "EKatze/EK 5t", 5, ganz, "", {}, {}, {}, {}, {}},
        {"empty", "EKatze/EK 5t", 0, ganz, "", {}, {}, {}, {}, {}},
        {"tail damaged", "EKatze/EK 5t", ganz, 30, "x", 2100, 850, 2100, 650, 45},
        {"L1 no number", "EKatze/EK 5t", ganz, 2, "x", 1800, 850, 1800, 650, 45},
        {"L4 with point", "EKatze/EK 5t", ganz, 5, "850.5", 2100, 850.5f, 2100, 650, 45},
        // A comma parts a line in two items: the later items move on by one.
        {"comma in the L4 line", "EKatze/EK 5t", ganz, 5, "850,5", 2100, 850, 2100, 0, 650},
        {"L2 with blanks", "EKatze/EK 5t", ganz, 3, "1 500", 2100, 850, 2100, 650, 45},
        {"mass with text behind", "EKatze/EK 5t", ganz, 14, "650 kg", 2100, 850, 2100, 0, 45},
    };
    for (const auto& f : fälle) {
        core::test::TempDir dir;
        schreibe(dir / "K", geändert(f.satz, f.ab, f.stelle, f.ersatz));
        // No expected value is negative, so a reader that reports success without setting these
        // fails the comparison.
        float laenge = -1, bezug = -1;
        const std::string fall = std::string(f.satz) + ": " + f.fall;
        ASSERT_EQ(solo::katzmaßelesenET(dir / "K", laenge, bezug), f.laenge.has_value()) << fall;
        if (f.laenge) {
            EXPECT_FLOAT_EQ(laenge, *f.laenge) << fall;
            EXPECT_FLOAT_EQ(bezug, *f.bezug) << fall;
        }
        const auto t = solo::katzlesenTG(dir / "K");
        // Must stop the test on a mismatch: the lines below dereference the table's optionals on
        // the strength of t alone.
        ASSERT_EQ(t.has_value(), f.lx.has_value()) << fall;
        if (!t) continue;
        EXPECT_FLOAT_EQ(t->lx, *f.lx) << fall;
        EXPECT_FLOAT_EQ(t->gewicht, *f.gewicht) << fall;
        EXPECT_FLOAT_EQ(t->gewichtlam, *f.gewichtlam) << fall;
    }
    core::test::TempDir dir;
    float laenge = 0, bezug = 0;
    // A missing file and a directory in place of a file are both refused.
    EXPECT_FALSE(solo::katzmaßelesenET(dir / "fehlt", laenge, bezug));
    EXPECT_FALSE(solo::katzmaßelesenET(dir.path(), laenge, bezug));
    EXPECT_FALSE(solo::katzlesenTG(dir / "fehlt"));
    EXPECT_FALSE(solo::katzlesenTG(dir.path()));
}

// Every record of both single-girder kinds, cut after each line or with a line replaced: the
// weld-detail page needs lines 1 to 6 and takes L1 to L4 with blanks dropped, no number counting
// 0; the transport weights need lines 1 to 16 and take their numbers as typed.
TEST(Katzsatzanfang, DimensionsAndTransportWeightsOfEveryVariant) {
    // The weld-detail page's reading of a number, rebuilt for comparison: "1 500" becomes 1500,
    // and text that is no number gives 0.
    const auto ohneblanks = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        std::replace(text.begin(), text.end(), ',', '.');
        return static_cast<float>(core::parseFileNumber(text).value_or(0));
    };
    core::test::TempDir dir;
    for (const auto art : {database::Katzenart::einschienen, database::Katzenart::winkel})
        for (const auto& [name, z] : project::test::katzsätze(art, dir.path()))
            for (const auto& v : project::test::katzvarianten(name, z)) {
                SCOPED_TRACE(std::string(katzordner(art)) + " " + v.fall);
                schreibe(dir / "K", v.text);
                // Items decide, not lines: a comma inside a line raises the count and moves the
                // later indices.
                const std::vector<std::string> felder = *core::felderlesen(dir / "K");
                // No blanks are removed here, unlike in ohneblanks. Call it only once 16 items are
                // certain, since the index is not checked.
                const auto zahl = [&](std::size_t i) { return core::textzuzahl(felder[i]); };

                float laenge = -1, bezug = -1;
                ASSERT_EQ(solo::katzmaßelesenET(dir / "K", laenge, bezug), felder.size() >= 6);
                if (felder.size() >= 6) {
                    EXPECT_FLOAT_EQ(laenge, ohneblanks(felder[2]) + ohneblanks(felder[3]) +
                                                ohneblanks(felder[4]));
                    EXPECT_FLOAT_EQ(bezug, ohneblanks(felder[5]));
                }
                const auto t = solo::katzlesenTG(dir / "K");
                // Index 15 is the highest one used below, hence 16 items.
                ASSERT_EQ(t.has_value(), felder.size() >= 16);
                if (!t) continue;
                EXPECT_FLOAT_EQ(t->lx, zahl(2) + zahl(3) + zahl(4));
                EXPECT_FLOAT_EQ(t->gewicht, zahl(14));
                EXPECT_FLOAT_EQ(t->gewichtlam, zahl(15));
            }
}

}  // namespace
