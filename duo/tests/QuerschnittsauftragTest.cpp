#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Testordner.h"
#include "core/tests/TempDir.h"
#include "duo/pages/Querschnittsauftrag.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string bytes(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

std::string zeilen(std::initializer_list<std::string> werte) {
    std::string text;
    for (const auto& wert : werte) text += wert + "\r\n";
    return text;
}

std::string meldungstext(int16_t nummer) { return "<" + std::to_string(nummer) + ">"; }

const fs::path pathtext = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// Code 15 of a girder on a crane of type 1: webs of 8 and 10 mm, a co-acting rail 50 x 30,
// stiffeners St1 to St4; every check passes.
Querschnittseingaben kasten15() {
    Querschnittseingaben s;
    s.qtyp = 15;
    s.Abmessung = {"600",  "15",  "600", "15", "1200", "8", "10", "450", "10",
                   "2500", "30",  "50",  "4",  "4",    "0", "20", "4",   "",
                   "0",    "235", "",    "",   "",     "",  ""};
    for (std::size_t i = 0; i < s.Abmessungslabel.size(); ++i)
        s.Abmessungslabel[i] = "Abm" + std::to_string(i);
    s.Abmessungslabel[5] = "Stegdicke";
    s.Abmessungslabel[9] = "Abstand";
    s.Abmessungslabel[26] = "H-Prof.";
    s.Schienemittragend = true;
    s.Stegtext = {"%HS", "L1:", "L2:", "t:"};
    for (std::size_t i = 0; i < 12; ++i) s.hlabel[i] = "h" + std::to_string(i);
    s.steifen[0] = {"20", "100", "80", "10", true};
    s.steifen[1] = {"20", "100", "80", "10", true};
    s.steifen[2] = {"10", "100", "80", "10", true};
    s.steifen[3] = {"10", "100", "80", "10", true};
    s.steifen[4] = {"50", "60", "40", "8", false};
    s.Steifendatensichtbar = true;
    return s;
}

// Code 35: equal webs, St1 and St3, the upper diaphragm width 800 on webs 1000 high at 5°.
Querschnittseingaben kasten35() {
    Querschnittseingaben s = kasten15();
    s.qtyp = 35;
    s.Abmessung[0] = s.Abmessung[2] = "900";
    s.Abmessung[4] = "1000";
    s.Abmessung[7] = "800";
    s.Abmessung[14] = "5";
    s.Abmessung[15] = "";
    s.Abmessung[17] = "1200";
    s.steifen[1].sichtbar = s.steifen[3].sichtbar = false;
    return s;
}

// Code 313: the two-cell box with St1 and St2.
Querschnittseingaben kasten313() {
    Querschnittseingaben s = kasten15();
    s.qtyp = 313;
    s.Abmessung[2] = "1400";
    s.Abmessung[15] = "";
    s.Abmessung[17] = "1500";
    for (std::size_t i = 20; i <= 24; ++i)
        s.Abmessung[i] = std::array{"500", "15", "400", "8", "400"}[i - 20];
    s.steifen[1].Stort = "50";
    s.steifen[2].sichtbar = s.steifen[3].sichtbar = false;
    return s;
}

// Code 5 of the suspension cranes: St1, St3 and St5.
Querschnittseingaben kasten5() {
    Querschnittseingaben s = kasten15();
    s.qtyp = 5;
    s.Schienemittragend = false;
    s.steifen[1].sichtbar = s.steifen[3].sichtbar = false;
    s.steifen[4].sichtbar = true;
    return s;
}

// A TS1/TS2 box of the given code under a rolled HEB 300 top chord.
void hebObergurt(Querschnittseingaben& s, int16_t code) {
    s.qtyp = code;
    s.Combo1[2] = "HEB";
    s.Combo1[3] = "300";
    s.hwert = {"300", "300", "11", "19", "27"};
}

Querschnittseingaben hprofil(int16_t code) {
    Querschnittseingaben s = kasten15();
    s.qtyp = code;
    s.hwert = {"300", "300", "11", "19", "27", "", "", "27", "100", "200", "10", "25"};
    return s;
}

std::vector<int16_t> nummern(const std::vector<Meldung>& meldungen) {
    std::vector<int16_t> n;
    for (const auto& m : meldungen) n.push_back(static_cast<int16_t>(m.nummer));
    return n;
}

// A temporary installation with a stand-in engine and a user folder with a blank.
class Querschnittslauf : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner.exefiles = tmp.path() / "inst" / "exefiles";
        ordner.pathben = tmp.path() / "Daten" / "Anna Meier";
        ordner.frist = querschnittsfrist;
        fs::create_directories(ordner.exefiles);
        fs::create_directories(ordner.pathben);
    }
    // The stand-in gets ein and aus (blanks restored) and the folder it was started in.
    void motor(const std::string& skript) {
        const fs::path datei = ordner.exefiles / "TORVELCALC";
        fs::remove(datei);
        std::ofstream(datei) << "#!/bin/sh\n"
                             << "ein=$(echo \"$1\" | tr '?' ' '); aus=$(echo \"$2\" | tr '?' ' ')\n"
                             << skript;
        fs::permissions(datei, fs::perms::owner_all);
    }
    // Keeps a copy of its order, then writes an output of code 15 with ten points.
    void rechnender() {
        std::string ausgabe = "15\n0\n30000\n1\n1\n2\n3\n4\n0\n-600\n0\n0\n580\n1\n2\n3\n4\n0\n";
        for (int i = 0; i < 70; ++i) ausgabe += std::to_string(i) + "\n";
        motor("cp \"$ein\" ../auftrag.dat; printf '" + ausgabe + "' > \"$aus\"; rm \"$ein\"\n");
    }
    fs::path datei(const std::string& name) const { return ordner.pathben / name; }
    core::test::TempDir tmp;
    common::Motorordner ordner;
};

// Code 15 of girder 2 with the rail over the outer web: "-15", the co-acting rail's width
// before its height, side 1; Übergabe2.dat adds the secondary flange and the spacing.
TEST_F(Querschnittslauf, BoxRecordOfGirderTwoOverTheOuterWeb) {
    rechnender();
    Querschnittseingaben s = kasten15();
    s.schieneinnen = false;
    s.V2025 = false;
    s.Abmessung[16] = "";
    const auto r = trägerergebnis0(s, 2, ordner, pathtext, meldungstext);
    EXPECT_TRUE(r.meldungen.empty());
    EXPECT_TRUE(r.gerechnet);
    // The weld throats are limited first: TS1-TO to 0.7 x min(8, 15).
    EXPECT_TRUE(r.geändert);
    EXPECT_EQ(s.Abmessung[16], "5.6");
    const std::string satz =
        zeilen({"-15", "0", "600", "15",  "600", "15",  "1200", "8",  "450", "10", "1",   "50",
                "30",  "1", "4",   "1",   "20",  "100", "80",   "10", "2",   "20", "100", "80",
                "10",  "3", "10",  "100", "80",  "10",  "4",    "10", "100", "80", "10"});
    EXPECT_EQ(bytes(datei("Übergabe0.dat")), satz);
    EXPECT_EQ(bytes(tmp.path() / "inst" / "auftrag.dat"), satz + zeilen({"20", "2500"}));
    EXPECT_FALSE(fs::exists(datei("Übergabe2.dat")));
    EXPECT_FLOAT_EQ(r.werte.A, 30000);
    EXPECT_FLOAT_EQ(r.werte.zs, 600);
    EXPECT_EQ(r.werte.punkte.size(), 10u);

    // Girder 1 over the outer web runs on side 2, over the inner web on its own side.
    s.schieneinnen = false;
    EXPECT_EQ(kastensatz(s, 1, pathtext, meldungstext).satz[13], "2");
    s.schieneinnen = true;
    const auto innen = kastensatz(s, 1, pathtext, meldungstext);
    EXPECT_EQ(innen.satz[0], "15");
    EXPECT_EQ(innen.satz[13], "1");
}

// Code 35: the box holds the upper width, the engine gets the lower one; TS2 is emptied and
// then takes TS1; without a secondary flange the transverse stiffener spacing follows.
TEST_F(Querschnittslauf, EqualWebsTakeTheLowerDiaphragmWidthAndTheirOwnTs) {
    Querschnittseingaben s = kasten35();
    s.Abmessung[6] = "12";
    const Kastensatz k = kastensatz(s, 1, pathtext, meldungstext);
    ASSERT_TRUE(k.ok) << k.problemliste;
    // 800 - 2 * 1000 * sin(5°) = 625.68844.
    EXPECT_EQ(k.satz[8], "625.6884");
    EXPECT_EQ(k.schottbreite, "625.6884");
    EXPECT_EQ(s.Abmessung[7], "800");
    EXPECT_EQ(k.satz[9], "8");
    EXPECT_EQ(s.Abmessung[6], "8");
    EXPECT_EQ(k.zusatz, (std::vector<std::string>{"1200", "2500"}));
    s.Abmessung[15] = "30";
    EXPECT_EQ(kastensatz(s, 1, pathtext, meldungstext).zusatz,
              (std::vector<std::string>{"30", "2500"}));
}

// View pressed again without a change writes the same record: the boxes the record rewrites
// (TS2, the diaphragm width) come back so that the next record is the same.
TEST_F(Querschnittslauf, SecondRunWritesTheSameRecord) {
    for (Querschnittseingaben s : {kasten15(), kasten35(), kasten313()}) {
        s.Abmessung[6] = "";
        const Kastensatz erster = kastensatz(s, 2, pathtext, meldungstext);
        const Kastensatz zweiter = kastensatz(s, 2, pathtext, meldungstext);
        ASSERT_TRUE(erster.ok) << s.qtyp.wert() << ": " << erster.problemliste;
        EXPECT_EQ(zweiter.satz, erster.satz) << s.qtyp.wert();
        EXPECT_EQ(zweiter.zusatz, erster.zusatz) << s.qtyp.wert();
        EXPECT_EQ(s.Abmessung[6], "8") << s.qtyp.wert();
    }
}

// The top-flange stiffener of girder 2 below code 10 reaches the engine negative, also when
// its box holds the negative value a girder file keeps; girder 1 gets it as typed.
TEST_F(Querschnittslauf, FifthStiffenerOfGirderTwoIsNegatedOnce) {
    const struct {
        int16_t träger;
        const char* l2;
        const char* zeile;
    } fälle[] = {{2, "40", "-40"}, {2, "-40", "-40"}, {2, "12,5", "-12.5"}, {1, "40", "40"}};
    for (const auto& f : fälle) {
        Querschnittseingaben s = kasten5();
        s.steifen[4].StLang2 = f.l2;
        const Kastensatz k = kastensatz(s, f.träger, pathtext, meldungstext);
        ASSERT_TRUE(k.ok) << k.problemliste;
        // Code, angle, six plates, diaphragm, count 3, St1, St3, then St5: 5, P, L1, L2.
        ASSERT_EQ(k.satz.size(), 25u);
        EXPECT_EQ(k.satz[9], "3");
        EXPECT_EQ(k.satz[20], "5");
        EXPECT_EQ(k.satz[23], f.zeile) << f.träger << " " << f.l2;
        EXPECT_EQ(k.satz[18], "80");  // St3's L2 stays
    }
}

// Missing inputs are collected into one box; for codes above 10 the writing stops after the
// girder side, so the spacing further on is never reached; nothing is started or left.
TEST_F(Querschnittslauf, MissingInputsGiveOneListAndNoRun) {
    rechnender();
    { std::ofstream(datei("Übergabe0.dat")) << "alt\r\n"; }
    Querschnittseingaben s = kasten15();
    s.Abmessung[5] = "";
    s.Abmessung[9] = "";
    const auto r = trägerergebnis0(s, 1, ordner, pathtext, meldungstext);
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.meldungen[0], (Meldung{0, "<16>\r\nStegdicke"}));
    EXPECT_FALSE(r.gerechnet);
    EXPECT_FALSE(fs::exists(datei("Übergabe0.dat")));
    EXPECT_FALSE(fs::exists(datei("Übergabe2.dat")));
    EXPECT_FALSE(fs::exists(tmp.path() / "inst" / "auftrag.dat"));

    const struct {
        const char* fall;
        std::function<void(Querschnittseingaben&)> ändern;
        std::string liste;
    } fälle[] = {
        {"two empty boxes", [](auto& e) { e.Abmessung[1] = e.Abmessung[5] = ""; },
         "<16>\r\nAbm1, Stegdicke"},
        {"spacing empty, found after the checks", [](auto& e) { e.Abmessung[9] = ""; },
         "<16>\r\nAbstand"},
        {"113 without the profile size",
         [](auto& e) {
             e.qtyp = 113;
             e.Combo1[2] = "HEB";
         },
         "<16>\r\nH-Prof."},
        {"113 with stiffener 1 inside the profile",
         [](auto& e) {
             hebObergurt(e, 113);
             e.steifen[0].Stort = "95";
         },
         "<257>"},
        {"113 with an empty stiffener length and the profile wider than the diaphragm",
         [](auto& e) {
             hebObergurt(e, 113);
             e.hwert[1] = "500";
             e.steifen[4].sichtbar = true;
             e.Abmessung[1] = "";
         },
         "<16>\r\nAbm1, <258>"},
    };
    for (const auto& f : fälle) {
        Querschnittseingaben e = kasten15();
        f.ändern(e);
        const Kastensatz k = kastensatz(e, 1, pathtext, meldungstext);
        EXPECT_FALSE(k.ok) << f.fall;
        EXPECT_TRUE(k.meldungen.empty()) << f.fall;
        EXPECT_EQ(k.problemliste, f.liste) << f.fall;
    }

    Querschnittseingaben ohne = kasten15();
    ohne.querschnittgewählt = false;
    EXPECT_EQ(nummern(trägerergebnis0(ohne, 1, ordner, pathtext, meldungstext).meldungen),
              std::vector<int16_t>{2});
}

// The dimensions against each other: each failing check its own message, in order.
TEST_F(Querschnittslauf, ChecksOfTheDimensionsGiveTheirMessages) {
    const struct {
        const char* fall;
        Querschnittseingaben (*basis)();
        std::function<void(Querschnittseingaben&)> ändern;
        std::vector<int16_t> meldungen;
    } fälle[] = {
        {"15 as it is", kasten15, [](auto&) {}, {}},
        {"St3 not below St1", kasten15, [](auto& e) { e.steifen[2].Stort = "20"; }, {19}},
        {"St4 not below St2", kasten15, [](auto& e) { e.steifen[3].Stort = "25"; }, {19}},
        {"diaphragm too wide for both flanges",
         kasten15,
         [](auto& e) { e.Abmessung[7] = "590"; },
         {20, 20}},
        {"narrow bottom flange", kasten15, [](auto& e) { e.Abmessung[2] = "470"; }, {20}},
        {"inclined inward, opening below 10",
         kasten15,
         [](auto& e) {
             e.Abmessung[14] = "-10";
             e.Abmessung[7] = "200";
         },
         {20}},
        {"catalogue rail foot wider than the overhang",
         kasten15,
         [](auto& e) { e.ASchiene = "A55"; },
         {255}},
        {"catalogue rail on a wider top flange",
         kasten15,
         [](auto& e) {
             e.ASchiene = "A55";
             e.Abmessung[0] = "640";
         },
         {}},
        {"35 without rail, secondary flange or St5",
         kasten35,
         [](auto& e) { e.Schienemittragend = false; },
         {168}},
        {"35 with the upper width too wide",
         kasten35,
         [](auto& e) { e.Abmessung[0] = "820"; },
         {20}},
        {"313 as it is", kasten313, [](auto&) {}, {}},
        {"313 second cell wider than its top plate",
         kasten313,
         [](auto& e) { e.Abmessung[24] = "495"; },
         {270}},
        {"313 second cell as high as the web",
         kasten313,
         [](auto& e) { e.Abmessung[22] = "1200"; },
         {271, 272}},
        {"313 second cell above St2", kasten313, [](auto& e) { e.steifen[1].Stort = "30"; }, {272}},
        {"313 bottom flange too narrow", kasten313, [](auto& e) { e.Abmessung[2] = "870"; }, {273}},
        {"15 with a stale second-cell height",
         kasten15,
         [](auto& e) { e.Abmessung[22] = "900"; },
         {}},
    };
    for (const auto& f : fälle) {
        Querschnittseingaben e = f.basis();
        f.ändern(e);
        const Kastensatz k = kastensatz(e, 1, pathtext, meldungstext);
        EXPECT_EQ(k.meldungen, f.meldungen) << f.fall;
        EXPECT_EQ(k.ok, f.meldungen.empty()) << f.fall;
        EXPECT_TRUE(k.problemliste.empty()) << f.fall << ": " << k.problemliste;
    }
}

// The H-profile records: nine lines for 102, a catalogue rail that does not co-act as its
// height and negative head width, the lower part for 110; a missing dimension stops at 15.
TEST_F(Querschnittslauf, HProfileRecords) {
    rechnender();
    const auto r = trägerergebnishprofil(hprofil(102), ordner, pathtext);
    EXPECT_TRUE(r.meldungen.empty());
    EXPECT_TRUE(r.gerechnet);
    const std::string satz = zeilen({"102", "0", "300", "300", "11", "19", "27", "0", "0"});
    EXPECT_EQ(bytes(datei("Übergabe0.dat")), satz);
    EXPECT_EQ(bytes(tmp.path() / "inst" / "auftrag.dat"), satz);

    Querschnittseingaben s = hprofil(103);
    s.SchienemittragendHP = false;
    s.ASchHP = "A55";
    EXPECT_EQ(hprofilsatz(s, pathtext).satz,
              (std::vector<std::string>{"103", "0", "300", "300", "11", "19", "27", "65", "-55"}));
    s.ASchHP = "A-Sch";
    EXPECT_EQ(hprofilsatz(s, pathtext).satz.back(), "0");
    s.SchienemittragendHP = true;
    s.hwert[5] = "65";
    s.hwert[6] = "55,5";
    EXPECT_EQ(hprofilsatz(s, pathtext).satz,
              (std::vector<std::string>{"103", "0", "300", "300", "11", "19", "27", "65", "55.5"}));
    EXPECT_EQ(hprofilsatz(hprofil(110), pathtext).satz,
              (std::vector<std::string>{"110", "0", "300", "300", "11", "19", "27", "27", "100",
                                        "200", "10", "25"}));

    for (const char* t : {"", "0", "x"}) {
        Querschnittseingaben ohne = hprofil(102);
        ohne.hwert[3] = t;
        const auto h = trägerergebnishprofil(ohne, ordner, pathtext);
        EXPECT_EQ(nummern(h.meldungen), std::vector<int16_t>{15}) << t;
        EXPECT_FALSE(h.gerechnet);
    }
}

bool läuft(const std::string& pid) { return !pid.empty() && ::kill(std::stoi(pid), 0) == 0; }

// Engines that fail: none leaves the section computed, none lets an older output pass for
// this run, and each gives the run's message.
TEST_F(Querschnittslauf, FailedEnginesLeaveTheSectionUncomputed) {
    const struct {
        const char* fall;
        std::string skript;
        std::vector<int16_t> kasten, hprofil;
    } fälle[] = {
        {"Fehler", "echo ' Fehler beim Lesen' > \"$aus\"; rm \"$ein\"\n", {17}, {17}},
        {"exits without output", "rm \"$ein\"\n", {62}, {17}},
        {"short output", "printf '15\\n0\\n30000\\n' > \"$aus\"; rm \"$ein\"\n", {17}, {17}},
        {"crash", "kill -SEGV $$\n", {17}, {10}},
        {"exits leaving its input", "exit 0\n", {17}, {10}},
    };
    for (const auto& f : fälle) {
        motor(f.skript);
        for (const bool kasten : {true, false}) {
            std::ofstream(datei("Übergabe1.dat")) << "15\r\n0\r\n99999\r\n";
            Querschnittseingaben s = kasten ? kasten15() : hprofil(102);
            const auto beginn = std::chrono::steady_clock::now();
            const auto r = kasten ? trägerergebnis0(s, 1, ordner, pathtext, meldungstext)
                                  : trägerergebnishprofil(s, ordner, pathtext);
            EXPECT_LT(std::chrono::steady_clock::now() - beginn, 3s) << f.fall;
            EXPECT_EQ(nummern(r.meldungen), kasten ? f.kasten : f.hprofil) << f.fall;
            EXPECT_FALSE(r.gerechnet) << f.fall;
            EXPECT_NE(r.werte.A, 99999) << f.fall;
            EXPECT_FALSE(fs::exists(datei("Übergabe2.dat"))) << f.fall;
        }
    }
}

// An engine that never takes its input is ended at the limit and its input removed; the
// accept is then refused with 18.
TEST_F(Querschnittslauf, HungEngineIsEndedAndTheAcceptRefused) {
    ordner.frist = 400ms;
    motor("echo $$ > ../pid; exec sleep 30\n");
    for (const bool kasten : {true, false}) {
        Querschnittseingaben s = kasten ? kasten15() : hprofil(102);
        s.querschnittgerechnet = true;
        const auto r = kasten ? trägerergebnis0(s, 1, ordner, pathtext, meldungstext)
                              : trägerergebnishprofil(s, ordner, pathtext);
        EXPECT_EQ(nummern(r.meldungen), std::vector<int16_t>{int16_t(kasten ? 17 : 10)});
        EXPECT_TRUE(r.ansichtsfokus);
        EXPECT_FALSE(läuft(bytes(tmp.path() / "inst" / "pid")));
        EXPECT_FALSE(fs::exists(datei("Übergabe2.dat")));
        s.querschnittgerechnet = r.gerechnet;
        const auto übernahme = trägerschreiben(tmp.path() / "Girder", ordner.pathben, pathtext, s);
        EXPECT_EQ(übernahme.meldungen, (std::vector<Meldung>{{18, ""}}));
        EXPECT_FALSE(fs::exists(tmp.path() / "Girder"));
    }
}

TEST_F(Querschnittslauf, MissingEngineIsReported) {
    Querschnittseingaben s = kasten15();
    const auto r = trägerergebnis0(s, 1, ordner, pathtext, meldungstext);
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.meldungen[0].nummer, 17);
    EXPECT_NE(r.meldungen[0].text.find("TORVELCALC"), std::string::npos);
    EXPECT_FALSE(r.gerechnet);
}

// The real engine from an installed tree; each result also printed on its sheet.
class Querschnittsmotor : public Querschnittslauf {
  protected:
    class Blatt : public common::Druckfenster {
      public:
        void druckertaste() override {}
    };
    void SetUp() override {
        Querschnittslauf::SetUp();
        ordner.frist = 5000ms;
        fs::copy_file(TORVELCALC_PROGRAMM, ordner.exefiles / "TORVELCALC");
        platform::ensureApplication();
        common::drucktextelesen(pathtext / "ZProjektPrinttxt.D");
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
    }
    project::Querschnittswerte hrechnen(const Querschnittseingaben& s) {
        const auto r = trägerergebnishprofil(s, ordner, pathtext);
        EXPECT_TRUE(r.meldungen.empty()) << s.qtyp.wert() << ": " << nummern(r.meldungen).size();
        EXPECT_TRUE(r.gerechnet) << s.qtyp.wert();
        blattdrucken([&] {
            project::trägerergebnishprofil(hprofilblattwerte(s, 1, pathtext), alsErgebnis(r.werte));
        });
        zeigtwerte(r.werte, s.qtyp.wert());
        return r.werte;
    }
    void blattdrucken(const std::function<void()>& blatt) {
        common::ausgabestart(295, false, fenster);
        rec->clear();
        blatt();
    }
    // The sheet prints the engine's section values with a decimal point and no thousands sign,
    // and a row per stress point.
    void zeigtwerte(const project::Querschnittswerte& w, int16_t code) const {
        std::vector<double> zahlen;
        for (const platform::DrawOp& op : rec->ops()) {
            if (op.kind != platform::DrawOp::Kind::Text) continue;
            // "14907.8 [mm**2]" in the English locale too: a thousands comma would leave the
            // value unread.
            const std::string t = op.text.substr(0, op.text.find(" ["));
            char* ende = nullptr;
            const double z = std::strtod(t.c_str(), &ende);
            if (!t.empty() && ende && *ende == '\0') zahlen.push_back(z);
        }
        for (const double wert : {double(w.A), double(w.IY), double(w.IZ)}) {
            const bool gedruckt = std::any_of(zahlen.begin(), zahlen.end(), [&](double z) {
                return std::abs(z - wert) <= std::abs(wert) * 1e-4 + 0.5;
            });
            EXPECT_TRUE(gedruckt) << code << ": " << wert;
        }
        for (std::size_t i = 1; i <= w.punkte.size(); ++i)
            EXPECT_NE(rec->findText("P" + std::to_string(i), false), nullptr) << code << " P" << i;
    }
    Blatt fenster;
    platform::RecorderOutput* rec = nullptr;
    common::test::Gebietsschema englisch{QLocale::English, QLocale::UnitedStates};
};

// HEB 300 against its published values: A 149.1 cm², Iy 25170 cm⁴; the centroid at half the
// height. A rail that does not co-act adds nothing to the section.
TEST_F(Querschnittsmotor, RolledProfilesAgainstPublishedValues) {
    const auto heb = hrechnen(hprofil(102));
    EXPECT_EQ(heb.code, 102);
    EXPECT_NEAR(heb.A, 14910, 14910 * 0.005);
    EXPECT_NEAR(heb.IY, 25170e4, 25170e4 * 0.005);
    EXPECT_NEAR(project::schwerpunkthöhe(heb.code, 19, 0, heb.zs), 150, 0.05);

    Querschnittseingaben s = hprofil(103);
    s.SchienemittragendHP = false;
    s.ASchHP = "A55";
    const auto ohneSchiene = hrechnen(s);
    EXPECT_EQ(ohneSchiene.code, 103);
    EXPECT_FLOAT_EQ(ohneSchiene.A, heb.A);

    // Code 110 measures from the lower part's flange. By hand, without fillets: flanges
    // 200 x 25 at z 0 and 300 x 19 at z 278, webs 10 x 100 at 62.5 and 11 x 156 at 190.5:
    // A 13416, zs 1973998 / 13416 = 147.138, the centroid 12.5 + 147.138 above the bottom.
    Querschnittseingaben ohneKehlen = hprofil(110);
    ohneKehlen.hwert = {"300", "300", "11", "19", "0.01", "", "", "0.01", "100", "200", "10", "25"};
    const auto zusammen = hrechnen(ohneKehlen);
    EXPECT_EQ(zusammen.code, 110);
    EXPECT_NEAR(zusammen.A, 13416, 0.5);
    EXPECT_NEAR(zusammen.zs, 147.138, 0.01);
    EXPECT_NEAR(project::schwerpunkthöhe(110, 19, 25, zusammen.zs), 159.638, 0.01);
    const auto anders = hrechnen(hprofil(110));
    EXPECT_GT(anders.punkte.size(), 0u);
}

// Box families of both crane kinds compute; the plain box against its plate areas by hand.
TEST_F(Querschnittsmotor, BoxFamiliesCompute) {
    Querschnittseingaben eins = kasten5();
    eins.qtyp = 1;
    eins.Abmessung[0] = eins.Abmessung[2] = "400";
    eins.Abmessung[1] = eins.Abmessung[3] = "12";
    eins.Abmessung[4] = "800";
    eins.Abmessung[5] = "6";
    eins.Abmessung[7] = "300";
    for (auto& z : eins.steifen) z.sichtbar = false;
    Querschnittseingaben k13 = kasten15();
    k13.qtyp = 13;
    k13.steifen[2].sichtbar = k13.steifen[3].sichtbar = false;
    Querschnittseingaben k115 = kasten15();
    hebObergurt(k115, 115);

    const struct {
        const char* fall;
        Querschnittseingaben s;
        std::array<bool, 6> steifen;
    } fälle[] = {
        {"1", eins, {}},
        {"13", k13, {false, true, true, false, false, false}},
        {"35", kasten35(), {false, true, false, true, false, false}},
        {"115", k115, {false, true, true, true, true, false}},
        {"313", kasten313(), {false, true, true, false, false, false}},
    };
    for (const auto& f : fälle) {
        Querschnittseingaben s = f.s;
        const auto r = trägerergebnis0(s, 1, ordner, pathtext, meldungstext);
        EXPECT_TRUE(r.meldungen.empty()) << f.fall << ": " << r.meldungen.size();
        EXPECT_TRUE(r.gerechnet) << f.fall;
        EXPECT_EQ(r.werte.code, s.qtyp.wert()) << f.fall;
        EXPECT_EQ(r.werte.stvorhanden, f.steifen) << f.fall;
        EXPECT_GT(r.werte.punkte.size(), 0u) << f.fall;
        blattdrucken([&] {
            project::trägerergebnis0(kastenblattwerte(s, 1, r, pathtext), alsErgebnis(r.werte));
        });
        zeigtwerte(r.werte, s.qtyp.wert());
        if (s.qtyp.wert() == 1) {
            EXPECT_NEAR(r.werte.A, 2 * 400 * 12 + 2 * 800 * 6, 1);
            // Symmetric about the mid-plane of the webs: zs from the bottom flange's mid-plane.
            EXPECT_NEAR(r.werte.zs, (800 + 12) / 2.0, 0.05);
        }
    }
}

}  // namespace
}  // namespace torvel::duo
