#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Feldfolge.h"
#include "core/Zahltext.h"
#include "core/tests/TempDir.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "project/report/Deckblatt.h"
#include "project/tests/Katzvarianten.h"
#include "project/tests/Satzaenderung.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::test::ganz;
using project::test::schreibe;

namespace {

const fs::path zk20 = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "ZKatze" / "ZK 20t";

std::string geändert(std::size_t ab, std::size_t stelle, const char* ersatz) {
    return project::test::geändert(zk20, ab, stelle, ersatz);
}

// The length and reference point of the stress-curve page come from lines 3 to 13 only; their
// numbers are taken as typed, no number counting 0.
TEST(Katzsatzanfang, DimensionsOfTheStressCurveOfACutOrDamagedRecord) {
    const struct {
        const char* fall;
        std::size_t ab, stelle;
        const char* ersatz;
        std::optional<float> laenge, bezug;  // nothing: the record is refused
    } fälle[] = {
        {"whole", ganz, ganz, "", 2900, 1300},
        {"cut behind line 13", 13, ganz, "", 2900, 1300},
        {"cut before line 13", 12, ganz, "", {}, {}},
        {"empty", 0, ganz, "", {}, {}},
        {"tail damaged", ganz, 20, "x", 2900, 1300},
        {"L10 no number", ganz, 12, "x", 2900, 0},
        {"L10 with point", ganz, 12, "1300.5", 2900, 1300.5f},
        {"comma in the L10 line", ganz, 12, "1300,5", 2900, 1300},  // two items
        {"L2 with text behind", ganz, 4, "2000 mm", 700, 1300},
        {"parallel", ganz, 2, "1", 2900, (650 + 1150) / 2.0f},
        {"arrangement 2", ganz, 2, "2", 2900, 0},
    };
    for (const auto& f : fälle) {
        core::test::TempDir dir;
        schreibe(dir / "K", geändert(f.ab, f.stelle, f.ersatz));
        project::Katzmaße m;
        m.laenge = m.bezug = -1;
        ASSERT_EQ(project::katzmaßelesen(dir / "K", m), f.laenge.has_value()) << f.fall;
        if (!f.laenge) continue;
        EXPECT_FLOAT_EQ(m.laenge, *f.laenge) << f.fall;
        EXPECT_FLOAT_EQ(m.bezug, *f.bezug) << f.fall;
    }
    core::test::TempDir dir;
    project::Katzmaße m;
    EXPECT_FALSE(project::katzmaßelesen(dir / "fehlt", m));
    EXPECT_FALSE(project::katzmaßelesen(dir.path(), m));
}

// The capacity of the cover sheet: the item asked for, as typed; a record that ends before it
// leaves the value given.
TEST(Katzsatzanfang, CapacityOfTheCoverSheetOfACutOrDamagedRecord) {
    const struct {
        const char* fall;
        std::size_t ab, stelle;
        const char* ersatz;
        int feld;
        bool gefunden;
        float last;
    } fälle[] = {
        {"whole", ganz, ganz, "", 20, true, 20000},
        {"cut behind the item", 20, ganz, "", 20, true, 20000},
        {"cut before the item", 19, ganz, "", 20, true, -1},
        {"empty", 0, ganz, "", 20, true, -1},
        {"item no number", ganz, 19, "x", 20, true, 0},
        {"item with point", ganz, 19, "2.5", 20, true, 2.5f},
        {"comma in the line", ganz, 19, "2,5", 20, true, 2},  // two items
        {"item before damaged", ganz, 18, "x", 20, true, 20000},
        {"first item", ganz, ganz, "", 1, true, 0},
    };
    for (const auto& f : fälle) {
        core::test::TempDir dir;
        schreibe(dir / "K", geändert(f.ab, f.stelle, f.ersatz));
        float last = -1;
        EXPECT_EQ(project::katzlast(dir.path(), "K", f.feld, last), f.gefunden) << f.fall;
        EXPECT_FLOAT_EQ(last, f.last) << f.fall;
    }
    core::test::TempDir dir;
    float last = -1;
    EXPECT_FALSE(project::katzlast(dir.path(), "fehlt", 20, last));
    EXPECT_FALSE(project::katzlast(dir.path(), "../K", 20, last));
    EXPECT_FLOAT_EQ(last, -1);
}

// Every record of every kind, cut after each line or with a line replaced: the stress-curve
// dimensions need lines 1 to 13 and take them as typed; the capacity is the line the cover sheet
// names (20 double-rail, 22 suspension, 17 single-rail and angle trolleys), as typed when the
// record reaches it.
TEST(Katzsatzanfang, StressCurveAndCapacityOfEveryVariantOfEveryKind) {
    using database::Katzenart;
    const struct {
        Katzenart art;
        int lastfeld;
        bool maße;  // the stress-curve page reads this kind
    } arten[] = {{Katzenart::zweischienen, 20, true},
                 {Katzenart::hängekran, 22, true},
                 {Katzenart::einschienen, 17, false},
                 {Katzenart::winkel, 17, false}};
    core::test::TempDir dir;
    for (const auto& a : arten)
        for (const auto& [name, z] : project::test::katzsätze(a.art, dir.path()))
            for (const auto& v : project::test::katzvarianten(name, z)) {
                SCOPED_TRACE(std::string(katzordner(a.art)) + " " + v.fall);
                schreibe(dir / "K", v.text);
                const std::vector<std::string> felder = *core::felderlesen(dir / "K");
                const auto zeile = [&](std::size_t i) { return core::textzuzahl(felder[i - 1]); };

                float last = -1;
                EXPECT_TRUE(project::katzlast(dir.path(), "K", a.lastfeld, last));
                EXPECT_FLOAT_EQ(last, felder.size() >= static_cast<std::size_t>(a.lastfeld)
                                          ? zeile(a.lastfeld)
                                          : -1.0f);
                if (!a.maße) continue;
                project::Katzmaße m;
                m.laenge = m.bezug = -1;
                ASSERT_EQ(project::katzmaßelesen(dir / "K", m), felder.size() >= 13);
                if (felder.size() < 13) continue;
                EXPECT_FLOAT_EQ(m.laenge, zeile(4) + zeile(5) + zeile(6));
                const float bezug = zeile(3) == 0   ? zeile(13)
                                    : zeile(3) == 1 ? (zeile(8) + zeile(9)) / 2
                                                    : 0.0f;
                EXPECT_FLOAT_EQ(m.bezug, bezug);
            }
}

}  // namespace
