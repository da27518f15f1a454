#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "project/tests/Satzaenderung.h"
#include "solo/Nahtauswahl.h"
#include "solo/report/kapitel/Transportgewichte.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::test::ganz;
using project::test::schreibe;

namespace {

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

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
        std::optional<float> laenge, bezug;            // nothing: refused by the weld-detail page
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
        float laenge = -1, bezug = -1;
        const std::string fall = std::string(f.satz) + ": " + f.fall;
        ASSERT_EQ(solo::katzmaßelesenET(dir / "K", laenge, bezug), f.laenge.has_value()) << fall;
        if (f.laenge) {
            EXPECT_FLOAT_EQ(laenge, *f.laenge) << fall;
            EXPECT_FLOAT_EQ(bezug, *f.bezug) << fall;
        }
        const auto t = solo::katzlesenTG(dir / "K");
        ASSERT_EQ(t.has_value(), f.lx.has_value()) << fall;
        if (!t) continue;
        EXPECT_FLOAT_EQ(t->lx, *f.lx) << fall;
        EXPECT_FLOAT_EQ(t->gewicht, *f.gewicht) << fall;
        EXPECT_FLOAT_EQ(t->gewichtlam, *f.gewichtlam) << fall;
    }
    core::test::TempDir dir;
    float laenge = 0, bezug = 0;
    EXPECT_FALSE(solo::katzmaßelesenET(dir / "fehlt", laenge, bezug));
    EXPECT_FALSE(solo::katzmaßelesenET(dir.path(), laenge, bezug));
    EXPECT_FALSE(solo::katzlesenTG(dir / "fehlt"));
    EXPECT_FALSE(solo::katzlesenTG(dir.path()));
}

}  // namespace
