#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tests/TempDir.h"
#include "duo/report/kapitel/Komponentenleser.h"
#include "duo/report/kapitel/Kranzeichnung.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/tests/Satzaenderung.h"

namespace fs = std::filesystem;
using namespace torvel::duo;
using namespace torvel::duo::bericht;
using torvel::project::test::ganz;
using torvel::project::test::schreibe;

namespace {

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

// A shipped record with its lines from `ab` on dropped, or line `stelle` replaced.
struct Änderung {
    const char* fall;
    std::size_t ab = ganz;
    std::size_t stelle = ganz;
    const char* ersatz = "";
};

std::string geändert(const fs::path& satz, const Änderung& a) {
    return torvel::project::test::geändert(satz, a.ab, a.stelle, a.ersatz);
}

// The trolley walks of the transport weights and the end stops read the beginning of the
// record only: damage behind it leaves them their values, damage inside it fails them.
TEST(Katzsatzanfang, TransportAndEndStopWalksOfACutOrDamagedRecord) {
    const struct {
        Änderung änderung;
        int16_t krantyp;
        const char* satz;
        std::optional<float> katzspur, gewicht, gewichtlam;  // nothing: no transport values
        std::optional<float> L1, L3;                         // nothing: no end-stop values
    } fälle[] = {
        {{"whole"}, 1, "ZKatze/ZK 20t", 1800, 3800, 200, 350, 350},
        {{"cut behind the lifting-gear mass", 19}, 1, "ZKatze/ZK 20t", 1800, 3800, 200, 350, 350},
        {{"cut before the lifting-gear mass", 18}, 1, "ZKatze/ZK 20t", {}, {}, {}, 350, 350},
        {{"cut behind L3", 6}, 1, "ZKatze/ZK 20t", {}, {}, {}, 350, 350},
        {{"cut in L3", 5}, 1, "ZKatze/ZK 20t", {}, {}, {}, {}, {}},
        {{"tail damaged", ganz, 30, "x"}, 1, "ZKatze/ZK 20t", 1800, 3800, 200, 350, 350},
        {{"mass damaged", ganz, 18, "x"}, 1, "ZKatze/ZK 20t", {}, {}, {}, 350, 350},
        {{"L2 damaged", ganz, 4, "x"}, 1, "ZKatze/ZK 20t", {}, {}, {}, {}, {}},
        {{"L1 empty", ganz, 3, ""}, 1, "ZKatze/ZK 20t", 1800, 3800, 200, 0, 350},
        {{"arrangement no number", ganz, 2, "x"}, 1, "ZKatze/ZK 20t", 1800, 3800, 200, 350, 350},
        {{"point decimal", ganz, 13, "1800.5"}, 1, "ZKatze/ZK 20t", 1800.5f, 3800, 200, 350, 350},
        // A comma parts a line in two items: the later items move on by one.
        {{"comma in a line", ganz, 13, "1800,5"}, 1, "ZKatze/ZK 20t", 1800, 0, 3800, 350, 350},
        {{"whole"}, 3, "HK2TKatze/HK 5t", 1200, 900, 50, 250, 250},
        {{"cut before the lifting-gear mass", 20}, 3, "HK2TKatze/HK 5t", {}, {}, {}, 250, 250},
        {{"place holder damaged", ganz, 17, "x"}, 3, "HK2TKatze/HK 5t", {}, {}, {}, 250, 250},
        {{"tail damaged", ganz, 21, "x"}, 4, "HK2TKatze/HK 5t", 1200, 900, 50, 250, 250},
    };
    for (const auto& f : fälle) {
        const std::string fall = std::string(f.satz) + ": " + f.änderung.fall;
        torvel::core::test::TempDir dir;
        const Datenbankordner db(dir.path());
        const fs::path satz = fs::path(f.satz);
        fs::create_directories(dir / satz.parent_path());
        schreibe(dir / satz.parent_path() / "K", geändert(datenbank / satz, f.änderung));

        const auto t = katzlesenTG(db, f.krantyp, "K");
        ASSERT_EQ(t.has_value(), f.katzspur.has_value()) << fall;
        if (t) {
            EXPECT_FLOAT_EQ(t->katzspur, *f.katzspur) << fall;
            EXPECT_FLOAT_EQ(t->ly, *f.katzspur + 250) << fall;
            EXPECT_FLOAT_EQ(t->gewicht, *f.gewicht) << fall;
            EXPECT_FLOAT_EQ(t->gewichtlam, *f.gewichtlam) << fall;
        }
        float L1 = -1, L3 = -1;
        ASSERT_EQ(katzlesenpufferstop(db, f.krantyp, "K", L1, L3), f.L1.has_value()) << fall;
        EXPECT_FLOAT_EQ(L1, f.L1.value_or(-1)) << fall;
        EXPECT_FLOAT_EQ(L3, f.L3.value_or(-1)) << fall;
    }
    const Datenbankordner leer(fs::temp_directory_path() / "torvel-keine-datenbank");
    EXPECT_FALSE(katzlesenTG(leer, 1, "ZK 20t"));
    float L1 = 0, L3 = 0;
    EXPECT_FALSE(katzlesenpufferstop(leer, 1, "ZK 20t", L1, L3));
}

// The crane drawing takes the trolley's kind and lines 4 to 15; a record damaged there leaves
// the drawing out, damage behind them does not.
TEST(Katzsatzanfang, CraneDrawingOfACutOrDamagedRecord) {
    const struct {
        Änderung änderung;
        bool gezeichnet;
        int T = 0;
        float Dt = 0;
    } fälle[] = {
        {{"whole"}, true, 0, 315},
        {{"cut behind the diameter", 15}, true, 0, 315},
        {{"cut before the diameter", 14}, false},
        {{"tail damaged", ganz, 30, "x"}, true, 0, 315},
        {{"editor no number", ganz, 0, "x"}, true, 0, 315},
        {{"kind with a fraction", ganz, 2, "1.7"}, true, 1, 315},
        {{"kind negative", ganz, 2, "-1.9"}, true, -1, 315},
        {{"kind no number", ganz, 2, "x"}, false},
        {{"kind beyond 32 bits", ganz, 2, "1e10"}, false},
        {{"diameter with point", ganz, 14, "315.5"}, true, 0, 315.5f},
        {{"comma in the diameter line", ganz, 14, "315,5"}, true, 0, 315},
        {{"diameter empty", ganz, 14, ""}, true, 0, 0},
        {{"L2 damaged", ganz, 4, "x"}, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.änderung.fall);
        torvel::duo::bericht::test::Kapiteltest t("Zweiträger", 1);
        const fs::path satz = t.db() / "ZKatze" / "ZK 20t";
        schreibe(satz, geändert(satz, f.änderung));
        const auto m = kranmodelllesen(t.z);
        ASSERT_EQ(m.has_value(), f.gezeichnet);
        if (!m) continue;
        EXPECT_EQ(m->katzen[0].T, f.T);
        EXPECT_FLOAT_EQ(m->katzen[0].La, 350);
        EXPECT_FLOAT_EQ(m->katzen[0].L2, 2200);
        EXPECT_FLOAT_EQ(m->katzen[0].L10, 1300);
        EXPECT_FLOAT_EQ(m->katzen[0].Dt, f.Dt);
        EXPECT_FLOAT_EQ(m->S, 1800);
    }
}

}  // namespace
