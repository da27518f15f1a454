// The single-girder rule files: byte for byte against files worked out by hand from the
// shipped material tables, read back by the optimiser's own reader, and the refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/SeqText.h"
#include "core/tests/TempDir.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/solo/SoloRegeln.h"
#include "project/files/Optimierungsregeln.h"
#include "solo/files/Regelwertedatei.h"
#include "solo/pages/Optimierungsfaelle.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;

std::string zeilen(std::initializer_list<std::string> z) {
    std::string text;
    for (const std::string& s : z) text += s + "\r\n";
    return text;
}

class RegelwertedateiTest : public ::testing::Test {
  protected:
    RegelwertedateiTest() {
        umgebung.pathopt = tmp.path() / "optimierung";
        fs::create_directories(umgebung.pathopt);
        umgebung.pathdbmaterial = fs::path(TORVEL_SOURCE_DIR) / "data/DATENBANK/Material";
        umgebung.pathtext = fs::path(TORVEL_SOURCE_DIR) / "data/TEXTE";
        umgebung.spannweite = 20000;
    }

    static std::vector<project::Listeneintrag> stahl(const std::string& name = "S235JR,EN10025-2") {
        return {{name, true, 0}};
    }

    // Code 1 of an underslung-trolley crane: TS 6-8, TO and TU 10-20, S235JR in both lists.
    Regelseite kasten() const {
        Regelseite s;
        s.qtyp = 1;
        s.krantyp = core::Krantyp::einträgerUntergurtkatze;
        s.breitenregel = {"300-400(100)", "300", "500-600(50)"};
        s.dickenregel = {"10-20", "10-20", "6-8"};
        s.wstliste[0] = stahl();
        s.wstliste[1] = stahl();
        s.amassg = {"4", "4"};
        return s;
    }

    // An angle-trolley panel with its four material lists and a rail.
    Regelseite winkel(int16_t qtyp) const {
        Regelseite s = kasten();
        s.qtyp = qtyp;
        s.krantyp = core::Krantyp::einträgerWinkelkatze;
        s.abhängigkeitsregel = "AS=BU-80";
        for (int k = 0; k <= 4; ++k) s.wstliste[k] = stahl();
        s.festwert[4] = "50";
        s.festwert[12] = "50";
        return s;
    }

    project::Regeldateiergebnis speichern(const Regelseite& s) {
        return regelwertespeichern(
            s, umgebung, [](std::string_view label) { return "<" + std::string(label) + ">"; });
    }
    std::string regeldatei(int16_t qtyp) {
        return bytesOf(project::regelwertepfad(umgebung.pathopt, qtyp));
    }
    std::string werkstoffdatei(int16_t qtyp) {
        return bytesOf(project::regelwstwertepfad(umgebung.pathopt, qtyp));
    }
    // The lines of the rule file from line `von` (1-based) on.
    std::vector<std::string> zeilenab(int16_t qtyp, std::size_t von) {
        std::vector<std::string> z;
        std::string text = regeldatei(qtyp);
        for (std::size_t p = 0, n = 1; p < text.size(); ++n) {
            const std::size_t e = text.find("\r\n", p);
            if (n >= von) z.push_back(text.substr(p, e - p));
            p = e + 2;
        }
        return z;
    }

    core::test::TempDir tmp;
    project::Regelumgebung umgebung;
};

// Six plates 6 to 20 of S235JR, each with its width limit and without: fy 235 up to 15 mm,
// 225 for 20 mm (the 16 mm band ends below 20), cost 880 of the steel's first plate over 880,
// the lowest price of the plate list: factor 1.
std::string s235zeilen() {
    std::string t;
    for (const char* d : {"6", "8", "10", "12", "15", "20"}) {
        const std::string fy = std::string(d) == "20" ? "225" : "235";
        t += zeilen({std::string(d) + "," + fy + ",2500,1", std::string(d) + "," + fy + ",0,1"});
    }
    return t;
}

TEST_F(RegelwertedateiTest, Code1ByHandAndReadByTheOptimiser) {
    const project::Regeldateiergebnis e = speichern(kasten());
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(e.meldungen.empty());

    EXPECT_EQ(werkstoffdatei(1), s235zeilen() + s235zeilen());
    EXPECT_EQ(regeldatei(1),
              zeilen({"1", "6",                           // code, lists
                      "3", "500", "550", "600",           // HS
                      "2", "6", "8",                      // TS
                      "1", "300",                         // BO
                      "4", "10", "12", "15", "20",        // TO
                      "2", "300", "400",                  // BU
                      "4", "10", "12", "15", "20",        // TU
                      "0", "10", "4", "1500", "10",       // angle, UO, diaphragm t, spacing, Shmass
                      "500", "800", "1.2", "2.2",         // f3, f4, frequencies
                      "\"Z35/Z25 (EN10164)\"", "1",       // bottom flange quality, factor
                      "4", "0", "4", "0",                 // welds
                      "1", "\"S235JR,EN10025-2\",12,1",   // TO, TS
                      "1", "\"S235JR,EN10025-2\",12,13",  // TU
                      // the default rule TS=>0.15*TU before AS=BU-100 (table order)
                      "2", "2", "2", "0.15", "6", "0", "0", "0", "0", "2", "7", "1", "1", "5", "0",
                      "0", "-100", "0", " 0 ",
                      " 0 ",  // no stiffener list
                      "235"}));

    core::ListInput regeln = core::ListInput::fromString(regeldatei(1));
    core::ListInput werkstoffe = core::ListInput::fromString(werkstoffdatei(1));
    auto r = std::make_unique<optimiser::solo::SoloRegelwerte>();
    try {
        optimiser::solo::REGELWERTELESEN(regeln, werkstoffe, *r);
    } catch (const optimiser::Laufende& f) {
        FAIL() << f.what();
    }
    EXPECT_EQ(r->querschnittstyp.wert(), 1);
    EXPECT_EQ(r->listenlaenge(1), 3);
    EXPECT_EQ(r->wert(6, 4), 20.0f);
    EXPECT_EQ(r->materialname1(1), "S235JR,EN10025-2");
    EXPECT_EQ(r->materialanfang2(1), 13);
    EXPECT_EQ(r->materialwerte(4 * 23 + 2), 225.0f);  // TU's 20 mm plate without limit
    EXPECT_EQ(r->regeln(1), 2.0f);
    EXPECT_EQ(r->regeln(20 + 8), -100.0f);  // second record, its constant
    EXPECT_EQ(r->zielbiegung1, 500.0f);
    EXPECT_EQ(r->fynaht, 235.0f);
}

// The records of the dependency rules as the optimisers number the variables.
TEST_F(RegelwertedateiTest, DependencyRecords) {
    using R = std::vector<project::Regelsatz>;
    struct Fall {
        int16_t krantyp;
        const char* regel;
        R sätze;
    };
    const std::vector<Fall> fälle = {
        {0, "AS=BU-100", {{2, {7, 1, 1, 5, 0, 0, -100, 0}}}},
        {0, "AS=BU-100-2*TS", {{2, {7, 1, 1, 5, -2, 2, -100, 0}}}},
        {0, "TO=>TU-5", {{2, {4, 2, 1, 6, 0, 0, -5, 0}}}},
        {0, ";TS=>+0.15*TU", {{2, {2, 2, 0.15f, 6, 0, 0, 0, 0}}}},
        {0, "If (BU=>400) then TS=>8", {{1, {5, 2, 400, 2, 2, 0, 0, 8}}}},
        {0, "if (bu=>400) then ts=>8", {{1, {5, 2, 400, 2, 2, 0, 0, 8}}}},
        // A factor after the variable of an IF's right side is its factor, not dropped.
        {0, "If (BU=>400) then TO=>TU*2", {{1, {5, 2, 400, 4, 2, 2, 6, 0}}}},
        {0,
         "AS=BU-100,TO=>TU-5",
         {{2, {4, 2, 1, 6, 0, 0, -5, 0}}, {2, {7, 1, 1, 5, 0, 0, -100, 0}}}},
        {0, "ÜS=20,AS=BU-100", {{2, {8, 1, 0, 0, 0, 0, 20, 0}}, {2, {7, 1, 1, 5, 0, 0, -100, 0}}}},
        {0, "üs=20", {{2, {8, 1, 0, 0, 0, 0, 20, 0}}}},
        {1, "AS=BU-100-2*TS1", {{2, {7, 1, 1, 5, -2, 2, -100, 0}}}},
        {1, "TS2=>+0.15*TO", {{2, {8, 2, 0.15f, 4, 0, 0, 0, 0}}}},
    };
    for (const Fall& f : fälle) {
        const project::Regelsätze s = project::abhängigkeitsregelnkodieren(
            f.regel, regeltabelle(core::einträgerkrantyp(f.krantyp), 1));
        EXPECT_FALSE(s.fehler) << f.regel;
        EXPECT_EQ(s.sätze, f.sätze) << f.regel;
    }
}

// Angle-trolley panels: seven value lists, line 17's rail values, the H-profile block and
// four material lists.
TEST_F(RegelwertedateiTest, AngleTrolleyRailAndProfileLines) {
    std::vector<std::string> vier;  // the four material lists, 12 lines each
    for (int k = 0; k < 4; ++k)
        vier.insert(vier.end(), {"1", "\"S235JR,EN10025-2\",12," + std::to_string(1 + 12 * k)});

    // Two cells: the rail acts with the girder, its four typed values; no default rule.
    Regelseite zelle = winkel(215);
    zelle.mittragend = true;
    zelle.festwert[9] = "60";
    zelle.festwert[10] = "50";
    zelle.festwert[13] = "40";
    zelle.festwert[14] = "30";
    ASSERT_TRUE(speichern(zelle).ok);
    std::vector<std::string> soll = {"25", "50", "0", "1", "60", "50", "40", "30"};
    soll.insert(soll.end(), vier.begin(), vier.end());
    soll.insert(soll.end(), {"2", "7", "1", "1", "5", "0", "0", "-80", "0", " 0 ", " 0 ", "235"});
    // Lines 1 to 42: code, 7, seven lists of 3, 2, 1, 4, 2, 4, 2 values, 9 fixed values, the
    // bottom flange quality, its factor and the welds.
    EXPECT_EQ(zeilenab(215, 2).front(), "7");
    EXPECT_EQ(zeilenab(215, 43), soll);
    EXPECT_EQ(werkstoffdatei(215), s235zeilen() + s235zeilen() + s235zeilen() + s235zeilen());

    // Two webs over half a HEB 300 with the rail A55 not acting: its width negated, its area
    // twice; the profile block with fy 225 of the 19 mm flange and no plate value for 19 mm.
    Regelseite steg = winkel(115);
    steg.aschiene = "A55";
    steg.aschienetag = "4050";
    steg.festwert[9] = "65";
    steg.festwert[10] = "55";
    steg.hprofilreihe = "HEB";
    steg.hprofilgröße = "300";
    ASSERT_TRUE(speichern(steg).ok);
    soll = {"25",   "50",  "0",  "0",  "65", "-55",     "4050",    "4050",
            "300",  "300", "11", "19", "27", "\"HEB\"", "\"300\"", "\"S235JR,EN10025-2\"",
            "225,0"};
    soll.insert(soll.end(), vier.begin(), vier.end());
    soll.insert(soll.end(),
                {"2", "8", "2", "0.15", "4", "0", "0", "0",   "0",  // TS2=>0.15*TO
                 "2", "7", "1", "1",    "5", "0", "0", "-80", "0", " 0 ", " 0 ", "235"});
    EXPECT_EQ(zeilenab(115, 43), soll);

    // A profile narrower than the rail's foot (HEB 100, A55 150 mm): 255, nothing written.
    steg.hprofilgröße = "100";
    steg.qtyp = 116;
    const project::Regeldateiergebnis e = speichern(steg);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldungen, std::vector<rules::Meldung>{rules::Meldung(255)});
    EXPECT_FALSE(fs::exists(project::regelwertepfad(umgebung.pathopt, 116)));
}

// A stiffener list shown: its number, height, first value group and count, then per entry its
// dimensions and its mass in tonnes (item data in kg/m × span in mm / 10⁶).
TEST_F(RegelwertedateiTest, StiffenerBlock) {
    Regelseite s = kasten();
    s.qtyp = 2;
    s.stsichtbar[1] = true;
    s.stwert[1] = "25";
    s.stlist[1] = {{"40*40*4", false, 2}, {"60*0*6  (1)", true, 3}, {"45*45*5  (2)", true, 3}};
    s.stsichtbar[5] = true;
    s.stlist[5] = {{"40*40*4  (1)", true, 2}};
    ASSERT_TRUE(speichern(s).ok);
    const std::vector<std::string> z = zeilenab(2, 1);
    const std::vector<std::string> ende(z.end() - 23, z.end());
    EXPECT_EQ(ende, (std::vector<std::string>{" 2 ", "1",    "25", "1",  "2", "5",    "50", "3",
                                              "1",   " 12 ", "60", "0",  "6", "0.06", "45", "45",
                                              "5",   "0.06", "40", "40", "4", "0.04", "235"}));
}

// Refusals: the first failing check's message and focus; nothing written, the files of an
// earlier save stay as they were.
TEST_F(RegelwertedateiTest, RefusalsKeepTheEarlierFiles) {
    ASSERT_TRUE(speichern(kasten()).ok);
    const std::string regeln = regeldatei(1), werkstoffe = werkstoffdatei(1);
    using M = rules::Meldung;
    struct Fall {
        const char* was;
        std::function<void(Regelseite&)> ändern;
        M meldung;
        std::string fokus;
    };
    std::vector<project::Listeneintrag> elf;
    for (int i = 0; i < 11; ++i) elf.push_back({"S" + std::to_string(i), true, 0});
    const std::vector<Fall> fälle = {
        {"no steel chosen", [](Regelseite& s) { s.wstliste[0].clear(), s.wstliste[1].clear(); },
         M(123, "\r\n <Wstlabelop(0)> <Wstlabelop(1)>"), ""},
        {"stiffener list without choice", [](Regelseite& s) { s.stsichtbar[3] = true; },
         M(123, "\r\nST3"), ""},
        {"no TO rule", [](Regelseite& s) { s.dickenregel[1] = "  "; },
         M(123, "\r\n<Dickenlabel(1)>"), "Dickenregel(1)"},
        {"no HS rule", [](Regelseite& s) { s.breitenregel[2] = ""; },
         M(123, "\r\n<BreitenLabel(2)>"), "BreitenRegel(2)"},
        {"no top weld", [](Regelseite& s) { s.amassg[1] = ""; },
         M(123, "\r\n<NahtLabel1> <NahtLabel2>"), ""},
        {"weld steel 1 in 2025", [](Regelseite& s) { s.v2025 = true, s.festwert[16] = "1"; },
         M(123, "\r\n<Nahtmateriallabel>"), "Festwert(16)"},
        {"f4 0", [](Regelseite& s) { s.festwert[8] = "0"; }, M(123, "\r\n<Ziellabel(0)>"),
         "Festwert(8)"},
        {"Shmass empty", [](Regelseite& s) { s.festwert[7] = ""; }, M(123, "\r\n<Schottlabel(0)>"),
         "Festwert(7)"},
        // A rule set may hold the diaphragm's thickness or spacing empty: read into the page,
        // the empty box is refused here, never written as 0 for the optimiser to divide by.
        {"diaphragm thickness empty", [](Regelseite& s) { s.festwert[5] = ""; },
         M(123, "\r\n<Schottlabel(0)>"), "Festwert(5)"},
        {"diaphragm spacing empty", [](Regelseite& s) { s.festwert[6] = ""; },
         M(123, "\r\n<Schottlabel(0)>"), "Festwert(6)"},
        {"UO 0", [](Regelseite& s) { s.festwert[4] = "0"; }, M(123, "\r\n<UOLabel>"),
         "Festwert(4)"},
        {"step 0", [](Regelseite& s) { s.breitenregel[0] = "300-400(0)"; }, M(118, "300-400(0)"),
         ""},
        {"eleven steels", [&](Regelseite& s) { s.wstliste[1] = elf; }, M(324, "11"), ""},
        {"nested if",
         [](Regelseite& s) {
             s.abhängigkeitsregel = "AS=BU-100,IF(BU=>400)THENIF(TU=>10)THENTS=>8";
         },
         M(326), ""},
        {"three variables", [](Regelseite& s) { s.abhängigkeitsregel = "AS=BU-TO-TU-100"; }, M(135),
         ""},
        {"ten records",
         [](Regelseite& s) {
             s.abhängigkeitsregel = "AS=BU-100";
             for (const char* v : {"BO", "TO", "HS", "TU"})
                 s.abhängigkeitsregel += std::string(",IF(BU=>400)THEN") + v + "=>1," + v + "=>2";
         },
         M(323, "10"), ""},
        // 310 list values (three widths lists of 100, TU and TO 4, TS 2) and 180 stiffeners of
        // four numbers.
        {"over 1000 numbers",
         [](Regelseite& s) {
             s.breitenregel = {"1-100(1)", "101-200(1)", "201-300(1)"};
             s.stsichtbar[1] = true;
             s.stlist[1].assign(180, project::Listeneintrag{"100*80*8", true, 12});
         },
         M(325, "1030"), ""},
        // Four lists of two steels, plates 5 to 60 (13 in the shipped table): S235JR has each
        // with its width limit and without (26 lines), S275JR 11 of them (22) and a line
        // without width for 50 and 60, which it lacks: 4 · (26 + 24) = 200 lines.
        {"over 125 material lines",
         [this](Regelseite& s) {
             s = winkel(15);
             s.mittragend = true;
             s.festwert[9] = "60";
             s.festwert[10] = "50";
             s.dickenregel[0] = "5-60";
             for (int k = 0; k <= 3; ++k)
                 s.wstliste[k] = {{"S235JR,EN10025-2", true, 0}, {"S275JR,EN10025-2", true, 0}};
         },
         M(332, "200"), ""},
    };
    for (const Fall& f : fälle) {
        Regelseite s = kasten();
        f.ändern(s);
        const project::Regeldateiergebnis e = speichern(s);
        EXPECT_FALSE(e.ok) << f.was;
        ASSERT_FALSE(e.meldungen.empty()) << f.was;
        EXPECT_EQ(e.meldungen.back().nummer, f.meldung.nummer) << f.was;
        if (f.meldung.text) {
            EXPECT_EQ(e.meldungen.back().text, f.meldung.text) << f.was;
        }
        EXPECT_EQ(e.fokus, f.fokus) << f.was;
        EXPECT_EQ(regeldatei(1), regeln) << f.was;
        EXPECT_EQ(werkstoffdatei(1), werkstoffe) << f.was;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(umgebung.pathopt), fs::directory_iterator{}), 2);
}

// Lists the writer keeps going with: over 100 widths cut to 100 with message 54; thickness
// items without a plate named in 125.
TEST_F(RegelwertedateiTest, ListMessages) {
    Regelseite s = kasten();
    s.breitenregel[0] = "100-1100(10)";
    s.dickenregel[0] = "10-20,13";
    const project::Regeldateiergebnis e = speichern(s);
    EXPECT_TRUE(e.ok);
    ASSERT_EQ(e.meldungen.size(), 2u);
    EXPECT_EQ(e.meldungen[0].nummer, 54);
    EXPECT_EQ(e.meldungen[1].nummer, 125);
    const std::vector<std::string> z = zeilenab(1, 1);
    EXPECT_EQ(z[16], "100");  // BU's count: line 17
    EXPECT_EQ(z[117], "4");   // TU: 10, 12, 15, 20
}

// The page's files drive the real optimiser: the underslung-trolley sample's order file with
// rule files of codes 1 and 2 written here; both cases end with a design and its girder file.
TEST_F(RegelwertedateiTest, RealOptimiserRunsOnThePagesFiles) {
    fs::copy_file(
        fs::path(TORVEL_SOURCE_DIR) / "data/EPROJEKTE/sample/optimierung/auftragswerte0.dat",
        umgebung.pathopt / "auftragswerte0.dat");
    // Plates for the sample's 16 m span (webs up to 1.5 m); deflection span/800 and span/1000,
    // 1.2 and 2.2 Hz, diaphragms 6 mm every 2500 mm, 100 mm outstands beside the webs.
    Regelseite s = kasten();
    s.breitenregel = {"300-600(50)", "300-600(50)", "600-1500(100)"};
    s.festwert = {"0", "800", "1.2", "2.2", "20", "6", "2500", "100", "1000",
                  "",  "",    "0",   "10",  "",   "",  "25",   "235"};
    s.abhängigkeitsregel = "AS=BU-2*TS-200";
    ASSERT_TRUE(speichern(s).ok);
    s.qtyp = 2;
    s.stsichtbar[1] = true;
    s.stwert[1] = "25";
    s.stlist[1] = {{"60*0*6  (1)", true, 3}};
    ASSERT_TRUE(speichern(s).ok);

    const fs::path exefiles = tmp.path() / "exefiles";
    fs::create_directories(exefiles);
    fs::copy_file(TORVELOPTSOLO_PROGRAMM, exefiles / "TORVELOPTSOLO");
    project::Optimierungslauf lauf(optimierungsvariante(core::Krantyp::einträgerUntergurtkatze),
                                   {umgebung.pathopt, tmp.path() / "ben", exefiles});
    std::vector<int> codes;
    int ab = 1;
    while (lauf.starten(0, ab) == project::Optimierungslauf::Start::gestartet) {
        std::optional<project::Rückgabe> r;
        for (int i = 0; i < 600 && !r; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            r = lauf.beobachten();
        }
        ASSERT_TRUE(r) << lauf.code();
        EXPECT_GE(r->status, 0) << lauf.code();
        EXPECT_GT(r->kosten, 0) << lauf.code();
        const auto girder = ergebnisdatei(umgebung.pathopt, lauf.code());
        ASSERT_TRUE(girder) << lauf.code();
        core::ListInput träger = core::ListInput::fromString(bytesOf(*girder));
        int32_t code = 0;
        träger.read(code);
        EXPECT_EQ(code, lauf.code());
        codes.push_back(lauf.code());
        ab = lauf.fall() + 1;
    }
    EXPECT_EQ(codes, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace torvel::solo
