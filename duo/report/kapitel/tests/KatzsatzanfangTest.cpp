#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/Feldfolge.h"
#include "core/tests/TempDir.h"
#include "duo/files/Komponentenleser.h"
#include "duo/report/kapitel/Kranzeichnung.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/tests/Katzvarianten.h"
#include "project/tests/Satzaenderung.h"

namespace fs = std::filesystem;
using namespace torvel::duo;
namespace core = torvel::core;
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

// The end-stop walk of the trolley name of db, its record held as a report run holds it.
bool pufferstop(const Datenbankordner& db, core::Krantyp krantyp, const std::string& name,
                float& L1, float& L3) {
    return katzlesenpufferstop(db, krantyp, name, L1, L3,
                               katzdateienlesen(db, krantyp, std::vector{name}));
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

        const auto t = katzlesenTG(db, core::zweiträgerkrantyp(f.krantyp), "K");
        ASSERT_EQ(t.has_value(), f.katzspur.has_value()) << fall;
        if (t) {
            EXPECT_FLOAT_EQ(t->katzspur, *f.katzspur) << fall;
            EXPECT_FLOAT_EQ(t->ly, *f.katzspur + 250) << fall;
            EXPECT_FLOAT_EQ(t->gewicht, *f.gewicht) << fall;
            EXPECT_FLOAT_EQ(t->gewichtlam, *f.gewichtlam) << fall;
        }
        float L1 = -1, L3 = -1;
        ASSERT_EQ(pufferstop(db, core::zweiträgerkrantyp(f.krantyp), "K", L1, L3), f.L1.has_value())
            << fall;
        EXPECT_FLOAT_EQ(L1, f.L1.value_or(-1)) << fall;
        EXPECT_FLOAT_EQ(L3, f.L3.value_or(-1)) << fall;
    }
    const Datenbankordner leer(fs::temp_directory_path() / "torvel-keine-datenbank");
    EXPECT_FALSE(katzlesenTG(leer, core::Krantyp::zweiträger, "ZK 20t"));
    float L1 = 0, L3 = 0;
    EXPECT_FALSE(pufferstop(leer, core::Krantyp::zweiträger, "ZK 20t", L1, L3));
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

// Every record of both double-girder kinds, cut after each line or with a line replaced. The
// transport walk needs the numbers from L1 to the lifting-gear mass (lines 4 to 19, 4 to 21 for
// the suspension trolley, place holders included), the end-stop walk L1 to L3 (lines 4 to 6).
TEST(Katzsatzanfang, TransportAndEndStopWalksOfEveryVariant) {
    using torvel::database::Katzenart;
    using torvel::project::test::feldzahl;
    using torvel::project::test::zahlenlesbar;
    const struct {
        Katzenart art;
        int16_t krantyp;
        std::size_t lam;  // field of the lifting-gear mass
    } arten[] = {{Katzenart::zweischienen, 1, 18}, {Katzenart::hängekran, 4, 20}};
    torvel::core::test::TempDir dir;
    const Datenbankordner db(dir.path());
    for (const auto& a : arten) {
        fs::create_directories(db.katzordner(core::zweiträgerkrantyp(a.krantyp)));
        const fs::path datei = db.katzordner(core::zweiträgerkrantyp(a.krantyp)) / "K";
        for (const auto& [name, z] : torvel::project::test::katzsätze(a.art, dir.path()))
            for (const auto& v : torvel::project::test::katzvarianten(name, z)) {
                SCOPED_TRACE(std::string(katzordner(a.art)) + " " + v.fall);
                schreibe(datei, v.text);
                const std::vector<std::string> felder = *torvel::core::felderlesen(datei);
                const auto zahl = [&](std::size_t i) { return *feldzahl(felder, i); };

                const auto t = katzlesenTG(db, core::zweiträgerkrantyp(a.krantyp), "K");
                ASSERT_EQ(t.has_value(), zahlenlesbar(felder, 3, a.lam));
                if (t) {
                    EXPECT_FLOAT_EQ(t->katzspur, zahl(13));
                    EXPECT_FLOAT_EQ(t->lx, zahl(3) + zahl(4) + zahl(5));
                    EXPECT_FLOAT_EQ(t->ly, zahl(13) + 250);
                    EXPECT_FLOAT_EQ(t->gewicht, zahl(a.lam - 1));
                    EXPECT_FLOAT_EQ(t->gewichtlam, zahl(a.lam));
                }
                float L1 = -1, L3 = -1;
                const bool stop = zahlenlesbar(felder, 3, 5);
                ASSERT_EQ(pufferstop(db, core::zweiträgerkrantyp(a.krantyp), "K", L1, L3), stop);
                EXPECT_FLOAT_EQ(L1, stop ? zahl(3) : -1);
                EXPECT_FLOAT_EQ(L3, stop ? zahl(5) : -1);
            }
    }
}

// Every double-rail record in the crane drawing, cut after each line or with a line replaced:
// the drawing needs the kind (line 3, its fraction dropped) and the numbers of lines 4 to 15.
TEST(Katzsatzanfang, CraneDrawingOfEveryVariant) {
    using torvel::project::test::feldzahl;
    torvel::duo::bericht::test::Kapiteltest t("Zweiträger", 1);
    const fs::path datei = t.db() / "ZKatze" / "ZK 20t";
    for (const auto& [name, z] :
         torvel::project::test::katzsätze(torvel::database::Katzenart::zweischienen, t.db()))
        for (const auto& v : torvel::project::test::katzvarianten(name, z)) {
            SCOPED_TRACE(v.fall);
            schreibe(datei, v.text);
            const std::vector<std::string> felder = *torvel::core::felderlesen(datei);
            const auto zahl = [&](std::size_t i) { return *feldzahl(felder, i); };
            const auto art = feldzahl(felder, 2);
            const auto T = art ? torvel::core::truncateTo<int>(*art) : std::nullopt;
            const bool gezeichnet = T && torvel::project::test::zahlenlesbar(felder, 3, 14);

            const auto m = kranmodelllesen(t.z);
            ASSERT_EQ(m.has_value(), gezeichnet);
            if (!m) continue;
            const auto& k = m->katzen[0];
            EXPECT_EQ(k.T, *T);
            EXPECT_FLOAT_EQ(k.La, k.plusY ? zahl(3) : zahl(5));
            EXPECT_FLOAT_EQ(k.Lb, k.plusY ? zahl(5) : zahl(3));
            EXPECT_FLOAT_EQ(k.L2, zahl(4));
            EXPECT_FLOAT_EQ(k.L5, zahl(7));
            EXPECT_FLOAT_EQ(k.L6, zahl(8));
            EXPECT_FLOAT_EQ(k.L7, zahl(9));
            EXPECT_FLOAT_EQ(k.L9, zahl(11));
            EXPECT_FLOAT_EQ(k.L10, zahl(12));
            EXPECT_FLOAT_EQ(m->S, zahl(13));
            EXPECT_FLOAT_EQ(k.Dt, zahl(14));
        }
}

}  // namespace
