#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "core/NumberFormat.h"
#include "core/tests/Dateigrenze.h"
#include "core/tests/TempDir.h"
#include "platform/Process.h"
#include "project/files/Regeldateien.h"
#include "project/pages/Optimierungslauf.h"
#include "project/tests/Dateitext.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::lies;
using test::schreibe;

const Optimierungsvariante duo{"ZOPTÜbergabe.dat", "ZOPTRückgabefile0.dat", "TORVELOPTDUO"};

std::string deutsch(float v) { return core::formatMaskSingle(v, "##,##0.00", {",", "."}); }

TEST(Optimierungslauf, CasesTransferFileAndReturnLine) {
    EXPECT_EQ(schienenversatz(core::Krantyp::zweiträger, 0), 10);
    EXPECT_EQ(schienenversatz(core::Krantyp::zweiträgerAchtrad, 1), 30);
    EXPECT_EQ(schienenversatz(core::Krantyp::zweiträger, 2), 110);
    EXPECT_EQ(schienenversatz(core::Krantyp::zweiträgerHängekran, 2), 0);
    EXPECT_EQ(schienenversatz(core::Krantyp::zweiträgerKopfträgerUnten, 2), 0);

    core::test::TempDir t;
    const fs::path opt = t.path() / "mein projekt" / "optimierung";
    fs::create_directories(opt);
    EXPECT_FALSE(regeldateienda(opt, 10));
    for (int code : {11, 13, 17, 31}) schreibe(regelwertepfad(opt, code), "x");
    schreibe(opt / "REGELWERTE5.dat", "x");  // found whatever its letter case
    EXPECT_TRUE(regeldateienda(opt, 10));
    EXPECT_EQ(nächsterfall(opt, 10, 1), 1);
    EXPECT_EQ(nächsterfall(opt, 10, 2), 3);
    EXPECT_EQ(nächsterfall(opt, 10, 4), 7);
    EXPECT_EQ(nächsterfall(opt, 10, 8), std::nullopt);
    EXPECT_EQ(nächsterfall(opt, 0, 1), 5);

    const fs::path ü = t.path() / "ZOPTÜbergabe.dat";
    ASSERT_TRUE(übergabeschreiben(ü, opt, 13));
    EXPECT_EQ(lies(ü), platform::blanksToQuestionMarks(opt.string()) + "/\r\n13\r\n");
    EXPECT_NE(lies(ü).find("mein?projekt"), std::string::npos);

    struct Fall {
        std::string zeile;
        std::optional<int16_t> status;
        float kosten;
    };
    const Fall fälle[] = {
        {"  0.00000000E+00  0.12345000E+04\r\n", 0, 1234.5f},
        {" -1 0\n", -1, 0},
        {" -2.0 0.0\n", -2, 0},
        // A single-girder failure before the search: its code and a blank item, no cost.
        {"   -2.000000      \r\n", -2, 0},
        {"", std::nullopt, 0},
        {"abc def\n", std::nullopt, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.zeile);
        schreibe(opt / "r.dat", f.zeile);
        const auto r = rückgabelesen(opt / "r.dat");
        ASSERT_EQ(r.has_value(), f.status.has_value());
        if (!r) continue;
        EXPECT_EQ(r->status, *f.status);
        EXPECT_FLOAT_EQ(r->kosten, f.kosten);
    }
    EXPECT_FALSE(rückgabelesen(opt / "fehlt.dat"));
}

TEST(Optimierungslauf, RowsAndTheCheapestResult) {
    struct Fall {
        Rückgabe r;
        std::string text, kosten;
        bool angeboten;
    };
    const Fall fälle[] = {
        {{0, 12345.678f}, "Form", "12.345,68", true},
        {{0, 0}, "Form", "--", false},
        {{-1, 500}, "Form", "--", false},
        {{-2, 0}, "Fehler/Error  -2", "--", false},
        {{ohneRückgabe, 0}, "Fehler/Error  -9", "--", false},
    };
    for (const Fall& f : fälle) {
        const Ergebniszeile z = ergebniszeile("Form", f.r, deutsch);
        EXPECT_EQ(z.text, f.text);
        EXPECT_EQ(z.kostentext, f.kosten);
        EXPECT_EQ(z.angeboten, f.angeboten);
    }
    std::vector<Ergebniszeile> zeilen(8);
    const auto setze = [&](std::size_t i, float k) {
        zeilen[i] = ergebniszeile("F", {0, k}, deutsch);
    };
    EXPECT_EQ(besterzeile(zeilen), std::nullopt);
    setze(5, 1234.5f);
    setze(2, 1234.5f);
    setze(3, 2000);
    EXPECT_EQ(besterzeile(zeilen), 2u);  // equal costs keep the lower row
    setze(6, 1000);
    EXPECT_EQ(besterzeile(zeilen), 6u);
    std::vector<Ergebniszeile> teuer(2);
    teuer[1] = ergebniszeile("F", {0, 2e6f}, deutsch);
    EXPECT_EQ(besterzeile(teuer), std::nullopt);
}

// A project's optimisation folder with stand-in optimisers in exefiles.
class Lauf : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(o.pathopt);
        fs::create_directories(o.exefiles);
        fs::copy_file(OPTIMIERER_ERSATZ, o.exefiles / "TORVELOPTDUO");
    }
    void modus(int code, const std::string& m) {
        schreibe(o.pathopt / ("ersatz" + std::to_string(code) + ".modus"), m);
        schreibe(regelwertepfad(o.pathopt, code), "x");
    }
    // Watches at 100 ms until the case ends; the time after the optimiser's exit.
    std::pair<Rückgabe, std::chrono::milliseconds> warte(Optimierungslauf& l) {
        const auto id = l.prozessid();
        std::optional<std::chrono::steady_clock::time_point> ende;
        for (int i = 0; i < 300; ++i) {
            if (!ende && !platform::isProcessRunning(id)) ende = std::chrono::steady_clock::now();
            if (auto r = l.beobachten()) {
                if (!ende) ende = std::chrono::steady_clock::now();
                return {*r, std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - *ende)};
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "case did not end";
        return {};
    }
    core::test::TempDir t;
    Optimierungslauf::Ordner o{t.path() / "pro jekt" / "optimierung", t.path() / "ben",
                               t.path() / "inst" / "exefiles"};
};

TEST_F(Lauf, StandInsEachEndTheirCaseAndTheRunGoesOn) {
    modus(11, "ok 1234.5");
    modus(12, "status -2");
    modus(13, "ohne");
    modus(14, "absturz");
    modus(15, "ok 99");
    Optimierungslauf l(duo, o);
    std::vector<std::pair<int, int16_t>> gesehen;
    int ab = 1;
    while (l.starten(10, ab) == Optimierungslauf::Start::gestartet) {
        const auto [r, nachende] = warte(l);
        EXPECT_LT(nachende, 1000ms) << l.code();
        gesehen.emplace_back(l.code(), r.status);
        EXPECT_FALSE(fs::exists(l.rückgabepfad()));
        ab = l.fall() + 1;
    }
    const std::vector<std::pair<int, int16_t>> soll = {
        {11, 0}, {12, -2}, {13, ohneRückgabe}, {14, ohneRückgabe}, {15, 0}};
    EXPECT_EQ(gesehen, soll);
    // Each case got its own transfer file: the last one names code 15 and the folder.
    EXPECT_EQ(lies(o.pathben / "ZOPTÜbergabe.dat"),
              platform::blanksToQuestionMarks(o.pathopt.string()) + "/\r\n15\r\n");
}

TEST_F(Lauf, AbortAndCloseEndAHangingOptimiser) {
    modus(11, "haengen");
    std::int64_t id = 0;
    {
        Optimierungslauf l(duo, o);
        ASSERT_EQ(l.starten(10, 1), Optimierungslauf::Start::gestartet);
        id = l.prozessid();
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(l.beobachten());
        EXPECT_TRUE(platform::isProcessRunning(id));
        l.beenden();
        EXPECT_FALSE(platform::isProcessRunning(id));
        EXPECT_FALSE(l.läuft());
        EXPECT_FALSE(l.beobachten());
        ASSERT_EQ(l.starten(10, 1), Optimierungslauf::Start::gestartet);
        id = l.prozessid();
        // A new start ends the case before.
        const auto vorher = id;
        ASSERT_EQ(l.starten(10, 1), Optimierungslauf::Start::gestartet);
        EXPECT_FALSE(platform::isProcessRunning(vorher));
        id = l.prozessid();
    }
    EXPECT_FALSE(platform::isProcessRunning(id));  // the window closed
}

TEST_F(Lauf, StaleReturnFileThatCannotGoStopsTheStart) {
    modus(11, "ok 5");
    fs::create_directories(o.pathopt / "ZOPTRückgabefile0.dat" / "gesperrt");
    Optimierungslauf l(duo, o);
    EXPECT_EQ(l.starten(10, 1), Optimierungslauf::Start::rückgabealt);
    EXPECT_FALSE(l.läuft());
    EXPECT_FALSE(fs::exists(o.pathopt / "ersatz.log"));
    fs::remove_all(o.pathopt / "ZOPTRückgabefile0.dat");
    schreibe(o.pathopt / "ZOPTRückgabefile0.dat", " -1 0\r\n");  // an old one goes
    ASSERT_EQ(l.starten(10, 1), Optimierungslauf::Start::gestartet);
    EXPECT_EQ(warte(l).first.status, 0);
}

// Small hand-written rule and material files: every list two values, one steel per plate, the
// sample's rail (50 high, 60 wide), which its trolley's wheels pass.
void regeln(const fs::path& opt, int code) {
    std::string r = std::to_string(code) + ",7\r\n";
    for (const char* liste :
         {"1400,1600", "10,12", "600,700", "25,30", "600,700", "25,30", "10,12"})
        r += "2\r\n" + std::string(liste) + "\r\n";
    r += "0,20,8,2000\r\n500,800,2.5,3\r\n0,50,60\r\n4,10,5,0,5,0\r\n20\r\n";
    for (int k = 0; k < 4; ++k) r += "1\r\n\"S355J2\",7," + std::to_string(1 + 7 * k) + "\r\n";
    r += "0\r\n0\r\n355\r\n";
    schreibe(regelwertepfad(opt, code), r);
    std::string w;
    for (int k = 0; k < 4; ++k)
        for (int d : {8, 10, 12, 15, 20, 25, 30}) w += std::to_string(d) + ",355,0,1.15\r\n";
    schreibe(opt / ("regelWstwerte" + std::to_string(code) + ".dat"), w);
}

TEST(OptimierungslaufEcht, ThreeRealCasesInOrder) {
    core::test::TempDir t;
    Optimierungslauf::Ordner o{t.path() / "Pro jekt" / "optimierung", t.path() / "ben",
                               t.path() / "exefiles"};
    fs::create_directories(o.pathopt);
    fs::create_directories(o.exefiles);
    fs::copy_file(TORVELOPTDUO_PROGRAMM, o.exefiles / "TORVELOPTDUO");
    fs::copy_file(
        fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/Zweiträger/optimierung/auftragswerte0.dat",
        o.pathopt / "auftragswerte0.dat");
    for (int code : {11, 13, 17}) regeln(o.pathopt, code);
    Optimierungslauf l(duo, o);
    std::vector<int> codes;
    int ab = 1;
    while (l.starten(10, ab) == Optimierungslauf::Start::gestartet) {
        std::optional<Rückgabe> r;
        for (int i = 0; i < 1200 && !r; ++i) {
            r = l.beobachten();
            if (!r) std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(r) << l.code();
        EXPECT_EQ(r->status, 0) << l.code();
        EXPECT_GT(r->kosten, 0);
        EXPECT_TRUE(fs::exists(o.pathopt / ("Girder" + std::to_string(l.code()) + ".dat")));
        codes.push_back(l.code());
        ab = l.fall() + 1;
    }
    EXPECT_EQ(codes, (std::vector<int>{11, 13, 17}));
}

// The names in a folder.
std::set<std::string> dateien(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

// A rolled profile's name (HEB 300) stays with rolled profiles, a built-up girder's with built-up
// ones, whatever the rail side's sign or the stiffeners.
TEST(Ergebnisuebernahme, NameGoesAlongOnlyBetweenGirdersOfOneKind) {
    struct Fall {
        int alt, neu;
        bool bleibt;
    };
    for (const Fall& f :
         {Fall{102, 5, false}, Fall{110, 213, false}, Fall{3, 103, false}, Fall{102, 110, true},
          Fall{11, 35, true}, Fall{-15, 115, true}, Fall{311, 1, true}})
        EXPECT_EQ(namebleibt(f.alt, f.neu), f.bleibt) << f.alt << " -> " << f.neu;
}

TEST(Ergebnisuebernahme, GirderReplacedOnlyWhenTheCopyStands) {
    core::test::TempDir t;
    const fs::path pro = t.path() / "projekt";
    const fs::path opt = pro / "optimierung";
    fs::create_directories(opt);
    schreibe(pro / "Girder", "alt 1\r\n");
    schreibe(pro / "Girder2", "alt 2\r\n");
    schreibe(opt / "Girder15.dat", "  15\r\n   300\r\n  12.50\r\n");

    // Missing result: nothing changes.
    EXPECT_FALSE(ergebnisübernehmen(opt / "Girder13.dat", pro, Girderdatei::zweiträger,
                                    t.path() / "Werkstoffdaten"));
    EXPECT_EQ(lies(pro / "Girder"), "alt 1\r\n");
    EXPECT_EQ(lies(pro / "Girder2"), "alt 2\r\n");

    // The copy cannot be written in full, as on a full disk: nothing changes.
    {
        const core::test::Dateigrenze grenze(8);
        EXPECT_FALSE(ergebnisübernehmen(opt / "Girder15.dat", pro, Girderdatei::zweiträger,
                                        t.path() / "Werkstoffdaten"));
    }
    EXPECT_EQ(lies(pro / "Girder"), "alt 1\r\n");
    EXPECT_EQ(lies(pro / "Girder2"), "alt 2\r\n");
    EXPECT_EQ(dateien(pro), (std::set<std::string>{"Girder", "Girder2", "optimierung"}));

    EXPECT_TRUE(ergebnisübernehmen(opt / "girder15.DAT", pro, Girderdatei::zweiträger,
                                   t.path() / "Werkstoffdaten"));
    EXPECT_EQ(lies(pro / "Girder"), lies(opt / "Girder15.dat"));
    EXPECT_FALSE(fs::exists(pro / "Girder2"));
    EXPECT_EQ(dateien(pro), (std::set<std::string>{"Girder", "optimierung"}));  // no temporary
}

// The optimisers name a steel as the rule page lists it ("S355J2,EN10025-2", or the name
// alone); the girder file taken over names it as the material lists do.
class Werkstoffschreibweise : public ::testing::Test {
  protected:
    core::test::TempDir t;
    const fs::path werkstoffe = t.path() / "Werkstoffdaten";
    void SetUp() override {
        schreibe(werkstoffe,
                 "\"S235JR\",\"EN 10025-2\",1\r\n\"16\",\"360\",\"235\"\r\n"
                 "\"S355J2\",\"EN 10025-2\",1\r\n\"16\",\"470\",\"355\"\r\n"
                 "\"17.12.2026\",\"Torvel\"\r\n");
    }
    // A girder file an optimiser wrote for the samples.
    static std::string ausgabe(const std::string& datei) {
        return lies(fs::path(TORVEL_SOURCE_DIR) / "optimiser/common/tests/beispielausgaben" /
                    datei);
    }
};

// `text` with each whole CR LF line `alt` as `neu`, in the order given.
std::string zeilenersetzt(const std::string& text,
                          const std::vector<std::pair<std::string, std::string>>& ersatz) {
    std::vector<std::string> zeilen;
    for (std::size_t p = 0; p < text.size();) {
        const std::size_t e = text.find("\r\n", p);
        zeilen.push_back(text.substr(p, e - p));
        p = e == std::string::npos ? text.size() : e + 2;
    }
    for (const auto& [alt, neu] : ersatz)
        for (std::string& z : zeilen)
            if (z == alt) z = neu;
    std::string aus;
    for (const std::string& z : zeilen) aus += z + "\r\n";
    return aus;
}

TEST_F(Werkstoffschreibweise, MaterialFieldsOfEveryOptimisersFileTakeTheListSpelling) {
    const std::vector<std::pair<std::string, std::string>> liste = {
        {" \"S355J2,EN10025-2\"", " \"S355J2 , EN 10025-2\""},
        {" \"S235JR,EN10025-2\"", " \"S235JR , EN 10025-2\""},
        {" \"S235JR\"", " \"S235JR , EN 10025-2\""},
        {" \"S355J2\"", " \"S355J2 , EN 10025-2\""},
    };
    // Walls, the top chord of a rolled profile, the angle trolley's four materials and its
    // profile's: every girder file stored of the three optimisers.
    const std::pair<const char*, Girderdatei> optimierer[] = {
        {"TORVELOPTDUO", Girderdatei::zweiträger},
        {"TORVELOPTSOLO", Girderdatei::einträger},
        {"TORVELOPTANG", Girderdatei::winkelkatze},
    };
    for (const auto& [programm, art] : optimierer) {
        const fs::path ordner =
            fs::path(TORVEL_SOURCE_DIR) / "optimiser/common/tests/beispielausgaben" / programm;
        int dateien = 0;
        for (const auto& e : fs::recursive_directory_iterator(ordner)) {
            std::string name = e.path().filename().string();
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            if (name.rfind("girder", 0) != 0) continue;
            ++dateien;
            const std::string datei = e.path().string();
            const std::string gelesen = lies(e.path());
            const std::string geschrieben = werkstoffschreibweise(gelesen, art, werkstoffe);
            EXPECT_NE(geschrieben, gelesen) << datei;
            EXPECT_EQ(geschrieben, zeilenersetzt(gelesen, liste)) << datei;
            // The quality and the editor stay.
            for (const char* bleibt : {"Z35/Z25 (EN10164)", "Administrator", "Torvel", "HEB"})
                EXPECT_EQ(geschrieben.find(bleibt) == std::string::npos,
                          gelesen.find(bleibt) == std::string::npos)
                    << datei << " " << bleibt;
        }
        EXPECT_GT(dateien, 0) << programm;
    }
}

TEST_F(Werkstoffschreibweise, NamesByCaseAloneOrUnlistedInTheMaterialFieldsOnly) {
    const std::string datei = ausgabe("TORVELOPTDUO/Zweiträger/35/Girder35.dat");
    // The walls' four materials in the file: S355J2, then S235JR three times.
    const auto mit = [&](const std::vector<std::pair<std::string, std::string>>& ersatz) {
        return zeilenersetzt(datei, ersatz);
    };
    struct Fall {
        std::vector<std::pair<std::string, std::string>> gelesen, geschrieben;
    };
    const Fall fälle[] = {
        // Letter case aside.
        {{{" \"S355J2\"", " \"s355j2\""}}, {{" \"S355J2\"", " \"S355J2 , EN 10025-2\""}}},
        // Already in the list's spelling.
        {{{" \"S355J2\"", " \"S355J2 , EN 10025-2\""}},
         {{" \"S355J2\"", " \"S355J2 , EN 10025-2\""}}},
        // Not in the list.
        {{{" \"S355J2\"", " \"S460M,EN10025-4\""}}, {{" \"S355J2\"", " \"S460M,EN10025-4\""}}},
        // A steel's name in the editor's field is no material.
        {{{" \"Torvel\"", " \"S355J2\""}},
         {{" \"S355J2\"", " \"S355J2 , EN 10025-2\""}, {" \"Torvel\"", " \"S355J2\""}}},
    };
    for (const Fall& f : fälle) {
        auto geschrieben = f.geschrieben;
        geschrieben.push_back({" \"S235JR\"", " \"S235JR , EN 10025-2\""});
        EXPECT_EQ(werkstoffschreibweise(mit(f.gelesen), Girderdatei::zweiträger, werkstoffe),
                  mit(geschrieben))
            << f.gelesen[0].second;
    }
}

// A file that is no whole girder file of the layout, one record a line, or no grade list,
// leaves every record as it stands.
TEST_F(Werkstoffschreibweise, DamagedFileStaysAsItIs) {
    const std::string datei = ausgabe("TORVELOPTDUO/Zweiträger/15/Girder15.dat");
    ASSERT_NE(datei.find(" \"S235JR\"\r\n"), std::string::npos);
    std::string zweiaufeiner = datei;
    zweiaufeiner.replace(zweiaufeiner.find("\r\n"), 2, ",");
    const std::string fälle[] = {
        datei.substr(0, datei.find(" \"Torvel\"")),  // cut after the materials
        zweiaufeiner,                                // two records on the first line
        " \"S235JR\"\r\n",                           // a record alone
    };
    for (const std::string& f : fälle) {
        EXPECT_EQ(werkstoffschreibweise(f, Girderdatei::zweiträger, werkstoffe), f);
        // A double girder's file is none of the single girder.
        EXPECT_EQ(werkstoffschreibweise(f, Girderdatei::einträger, werkstoffe), f);
    }
    EXPECT_EQ(werkstoffschreibweise(datei, Girderdatei::einträger, werkstoffe), datei);
    EXPECT_EQ(werkstoffschreibweise(datei, Girderdatei::zweiträger, t.path() / "fehlt"), datei);
    // Without its last line end the file is whole still.
    const std::string ohneende = datei.substr(0, datei.size() - 2);
    const std::string geschrieben =
        zeilenersetzt(datei, {{" \"S235JR\"", " \"S235JR , EN 10025-2\""}});
    EXPECT_EQ(werkstoffschreibweise(ohneende, Girderdatei::zweiträger, werkstoffe),
              geschrieben.substr(0, geschrieben.size() - 2));
}

TEST_F(Werkstoffschreibweise, TakeOverWritesTheListSpelling) {
    const fs::path pro = t.path() / "projekt";
    fs::create_directories(pro);
    const std::string datei = ausgabe("TORVELOPTSOLO/sample/2/Girder2");
    schreibe(t.path() / "Girder2", datei);
    ASSERT_TRUE(ergebnisübernehmen(t.path() / "Girder2", pro, Girderdatei::einträger, werkstoffe));
    EXPECT_EQ(lies(pro / "Girder"),
              zeilenersetzt(datei, {{" \"S355J2,EN10025-2\"", " \"S355J2 , EN 10025-2\""}}));
}

}  // namespace
}  // namespace torvel::project
