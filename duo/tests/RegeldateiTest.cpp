/*
 * Tests how a page of cross-section rules gets from typed text to the two files an optimiser
 * reads. The first tests feed rule texts to the checkers and compare message numbers, and the next
 * ones turn dependency rules into records of eight numbers. The fixture tests fill a Regelseite,
 * save it into a temporary folder and compare the rule file and the steel file as whole strings.
 * After a successful save the optimiser's own reader is run on both files, and after a refused one
 * the files must still hold what the last successful save wrote.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Fortran.h"
#include "core/tests/TempDir.h"
#include "duo/files/Regeldatei.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Regelfixtur.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/duo/DuoEingabe.h"
#include "rules/tests/Pruefungsfall.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using rules::Meldung;
using rules::Prüfung;
using test::bytesOf;
using test::S235;
using test::S355;
using test::writeBytes;
using test::zeilen;

using rules::test::beschreibung;
using rules::test::erwarte;
using rules::test::Fall;

// Each Fall pairs a text with the expected message number, 0 standing for a text that is accepted.
// Both lambdas pass regelsprache(), because without that argument the same checker applies other
// rules and numbers.
TEST(Regelpruefung, WidthAndThicknessRulesOfThePage) {
    const auto breite = [](const char* t) {
        return rules::prüfebereichsregel(t, rules::Regelart::Breite, regelsprache());
    };
    const auto dicke = [](const char* t) {
        return rules::prüfebereichsregel(t, rules::Regelart::Dicke, regelsprache());
    };
    // One trailing comma is tolerated, but an empty entry between or after commas gives 112. A
    // width range needs a step in brackets, so "300-500" gives 114. The step must also fit the
    // range: 300 is wider than the span of 200 from 300 to 500 and gives 117, while 0 gives 118.
    const Fall breiten[] = {
        {"300-500(50),600,700", 0},
        {"300,", 0},
        {"   ", 0},
        {"300,,400", 112},
        {"300,,", 112},
        {",300", 112},
        {"-500", 113},
        {"300-(50)", 113},
        {"300-500()", 113},
        {"300-500", 114},
        {"500-300(50)", 115},
        {"300-500(50)x", 116},
        {"300-500(300)", 117},
        {"300-500(0)", 118},
    };
    for (const Fall& f : breiten) erwarte(breite(f.text), f);
    // Thickness ranges work the other way round: "12-20" is complete without a step, and adding
    // one gives 134. The steps come from the plates on offer, as the Form 35 test shows when the
    // same text becomes 12, 15 and 20.
    const Fall dicken[] = {{"12-20,30", 0}, {"12.5-20", 0}, {"12,5", 0}, {"12-20(2)", 134}};
    for (const Fall& f : dicken) erwarte(dicke(f.text), f);
}

TEST(Regelpruefung, DependencyRulesOfTheTwoWebForms) {
    // The third field is the text expected with the message, usually the name or the part of the
    // rule that was rejected. Case and blanks do not matter, and both ";" and "," can separate
    // rules. A condition needs "=>": "BU=400" gives 121, although "=" is accepted in an
    // assignment.
    const Fall fälle[] = {
        {"TO=>TU-5", 0},
        {"AS=BU-100-2*TS1", 0},
        {"If (BU=>400) then TS1=>8", 0},
        {"if (bu=>400) then ts1=>8; AS=BU-80", 0},
        {"IF(BU=>400)THENBU=>500", 122, "BU"},
        {"IF(TU=>10)THENBU=>500", 129, "BU"},
        {"TO=>TU+5+3", 135, "=>TU+5+3"},
        {"TO=>TU+TU+TU", 135, "=>TU+TU+TU"},
        {"TO=>AS+5", 130, "AS"},
        {"TO+5", 121, "TO+"},
        {"IF(BU=400)THENTS1=>8", 121, "=40"},
        {"IF(BU=>X)THENTS1=>8", 119, "X"},
        {"IF(BU=>400)TS1=>8", 119},
        {"IF(AS=>400)THENTS1=>8", 127, "AS"},
        {"IF(BU=>TU+TO)THENTS1=>8", 135, "TS1=>8"},
        {"TO=>TO-5", 119},
        {"TS=>8", 120, "TS"},
        {"TO=>TU+XY", 116, "XY"},
        {"TO=>TU5", 120, "TU5"},
    };
    for (const Fall& f : fälle)
        erwarte(rules::prüfeabhängigkeitsregel(f.text, 15, regelsprache()), f);
    // Which names exist depends on the cross-section type. Type 35 knows TS and refuses TS1 with
    // 120, whereas type 15 in the table above accepts TS1 and refuses TS with the same number.
    erwarte(rules::prüfeabhängigkeitsregel("TS1=>8", 35, regelsprache()), {"TS1 on 35", 120, "TS"});
    erwarte(rules::prüfeabhängigkeitsregel("TS=>8", 35, regelsprache()), {"TS on 35", 0});

    // A fixed value set with "=" is accepted but still produces notice 128. A caller therefore has
    // to look at ok, since a list with messages in it does not mean a refusal.
    const Prüfung hinweis = rules::prüfeabhängigkeitsregel("TO=20", 15, regelsprache());
    EXPECT_TRUE(hinweis.ok);
    EXPECT_EQ(hinweis.meldungen, (std::vector<Meldung>{{128, "TO"}}));
}

TEST(Regelpruefung, AsAndStiffenerChecksOfTheDependencyBox) {
    // Only entry 1 is set, so ST1 has two choices and ST2 none. That is why ST1=2 passes, ST1=3
    // gives 137 and ST2=1 gives 120. The limit concerns "=" alone, as ST1=>3 passes.
    rules::Steifenauswahl listen{};
    listen[1] = 2;
    // The same text can fail differently by rail position. Over the web, a missing AS rule gives
    // 138, an AS inside an if gives 132 and a second AS gives 126. At the top-flange centre all
    // three give 139. Over the H profile, an AS measured from BO instead of BU counts as missing
    // and gives 138.
    const struct {
        const char* text;
        int schienenort;
        int16_t meldung;
    } fälle[] = {
        {"AS=BU-80", überSteg, 0},
        {"", überSteg, 138},
        {"", mitteOG, 139},
        {"IF(BU=>400)THENAS=BU-50", überSteg, 132},
        {"AS=BU-100,AS=BU-50", überSteg, 126},
        {"IF(BU=>400)THENAS=BU-50", mitteOG, 139},
        {"AS=BU-100,AS=BU-50", mitteOG, 139},
        {"AS=BO-80", überHProfil, 138},
        {"AS=BU-80,ST1=2", überSteg, 0},
        {"AS=BU-80,ST1=>3", überSteg, 0},
        {"AS=BU-80,ST1=3", überSteg, 137},
        {"AS=BU-80,ST2=1", überSteg, 120},
    };
    for (const auto& f : fälle) {
        const Prüfung p = prüfeabhängigkeiten(f.text, 15, f.schienenort, listen);
        SCOPED_TRACE(std::string(f.text) + " -> " + beschreibung(p));
        EXPECT_EQ(p.ok, f.meldung == 0);
        // An assignment with "=" may show its notice before the refusal.
        if (f.meldung != 0) {
            ASSERT_FALSE(p.meldungen.empty());
            EXPECT_EQ(p.meldungen.back().nummer, f.meldung);
        }
    }
    // The full list fixes the order: the notice about "=" comes first, the refusal last. The
    // refused text starts with a line break, which belongs to the expected value.
    const Prüfung steife = prüfeabhängigkeiten("AS=BU-80,ST1=3", 15, überSteg, listen);
    EXPECT_EQ(steife.meldungen, (std::vector<Meldung>{{128, "ST1"}, {137, "\r\nST1=3"}}));
}

TEST(Regelpruefung, RulesEditorKeepsItsOwnLanguage) {
    // Calls without regelsprache() must keep their own behaviour. An empty width rule is refused
    // here though the page accepts a blank one, and "300-500" gives message 14 instead of 114.
    EXPECT_FALSE(rules::prüfebereichsregel("", rules::Regelart::Breite).ok);
    EXPECT_EQ(rules::prüfebereichsregel("300-500", rules::Regelart::Breite).meldungen.front(),
              Meldung{14});
    // The result depends on text, type and language together: TS1 on type 5 is found as 6 by
    // default but gives 0 in the page's language. These numbers are not the ones used in the
    // records, where TS1 and TS are both written as 2.
    EXPECT_EQ(rules::suchevariable("TS1=>8", 5), 6);
    EXPECT_EQ(rules::suchevariable("TS1=>8", 5, regelsprache()), 0);
    EXPECT_EQ(rules::suchevariable("TS1=>8", 15, regelsprache()), 6);
    EXPECT_EQ(rules::suchevariable("TS=>8", 35, regelsprache()), 14);
}

// Shows the layout of the eight numbers. Type 1 is an if-rule: condition variable, relation,
// limit, target, relation, factor, variable, constant. Type 2 is an assignment: target, relation,
// two pairs of factor and variable, constant, 0. Relation 1 is "=" and 2 is "=>". AS=BU-100-2*TS1
// thus becomes 8, 1, then 1 times 5, -2 times 2, then -100 and 0.
TEST(Abhaengigkeitssaetze, RecordsOfTheRuleExamples) {
    const auto satz = [](int typ, std::array<float, 8> r) { return project::Regelsatz{typ, r}; };
    const struct {
        const char* text;
        std::vector<project::Regelsatz> sätze;
    } fälle[] = {
        {"If (BU=>400) then TS1=>8", {satz(1, {5, 2, 400, 2, 2, 0, 0, 8})}},
        {"TO=>TU-5", {satz(2, {4, 2, 1, 6, 0, 0, -5, 0})}},
        {"AS=BU-100-2*TS1", {satz(2, {8, 1, 1, 5, -2, 2, -100, 0})}},
        {";TS=>0.15*TU", {satz(2, {2, 2, 0.15f, 6, 0, 0, 0, 0})}},
        {"IF(BU=>400)THENTS1=>0.02*BU", {satz(1, {5, 2, 400, 2, 2, 0.02f, 5, 0})}},
        // Assignments follow the if-rules, each group in table order.
        {"AS=BU-80,TO=>TU-5,IF(TU=>10)THENTO=>12,IF(BU=>400)THENTS1=>8",
         {satz(1, {5, 2, 400, 2, 2, 0, 0, 8}), satz(1, {6, 2, 10, 4, 2, 0, 0, 12}),
          satz(2, {4, 2, 1, 6, 0, 0, -5, 0}), satz(2, {8, 1, 1, 5, 0, 0, -80, 0})}},
        {"ST1=2,AS=BU-80",
         {satz(2, {8, 1, 1, 5, 0, 0, -80, 0}), satz(2, {9, 1, 0, 0, 0, 0, 2, 0})}},
    };
    // On success the optional message must be empty and the records must match in order as well as
    // content. In the longest case AS is typed first but ends up last.
    for (const auto& f : fälle) {
        const project::Regelsätze r = project::abhängigkeitsregelnkodieren(f.text, regeltabelle());
        EXPECT_FALSE(r.fehler) << f.text;
        EXPECT_EQ(r.sätze, f.sätze) << f.text;
    }
}

// These limits follow from the record layout. An assignment has room for two variable terms, so
// the four in BU-TO-HS-2*TS1 give 320, and an if-rule has no place for a second condition, so a
// nested if gives 326.
TEST(Abhaengigkeitssaetze, RulesTheOptimiserCannotHoldAreRefused) {
    const auto fehler = [](const std::string& text) {
        return project::abhängigkeitsregelnkodieren(text, regeltabelle()).fehler;
    };
    EXPECT_EQ(fehler("AS=BU-TO-HS-2*TS1"), (Meldung{320, "AS=BU-TO-HS-2*TS1"}));
    EXPECT_EQ(fehler("IF(BU=>400)THENIF(TU=>10)THENTS1=>8"),
              (Meldung{326, "IF(BU=>400)THENIF(TU=>10)THENTS1=>8"}));
    // One assignment and nine if-rules make ten rules, and the message carries that count as its
    // text.
    std::string zehn = "AS=BU-80";
    for (int i = 1; i <= 9; ++i) zehn += ",IF(BU=>" + std::to_string(100 * i) + ")THENTO=>8";
    EXPECT_EQ(fehler(zehn), (Meldung{323, "10"}));
}

// A database and texts folder written by hand: two grades (fu differs from fy), plates 8 to 30.
class Regeldateien : public ::testing::Test {
  protected:
    // googletest builds a new fixture for each test, so every test starts with its own folder and
    // its own database, and no files carry over from another test.
    void SetUp() override {
        umgebung.pathopt = ordner.path() / "optimierung";
        umgebung.pathdbmaterial = ordner.path() / "Material";
        umgebung.pathtext = ordner.path() / "TEXTE";
        // The span enters the stiffener costs in the rule file, where the cost field 12 becomes
        // 0.24 and 14 becomes 0.28. Changing it here invalidates the expected lines of the form
        // tests.
        umgebung.spannweite = 20000;
        fs::create_directories(umgebung.pathopt);
        test::regeldatenbankschreiben(umgebung.pathdbmaterial, umgebung.pathtext);
    }

    // The order is fixed, S235 at index 0 and S355 at index 1. Tests that later read or clear a
    // tick by index depend on it.
    static std::vector<Listeneintrag> werkstoffe(bool s235, bool s355) {
        return {{"S235JR,EN10025-2", s235}, {"S355J2,EN10025-2", s355}};
    }
    // The stiffener list with the given entries ticked, numbered as the page shows them.
    static std::vector<Listeneintrag> steifen(bool erster, bool zweiter) {
        std::vector<Listeneintrag> liste{{"100*80*8", erster, 12}, {"60*60*6", zweiter, 14}};
        // The number counts ticked entries only. With just the second one ticked, "60*60*6" gets
        // "(1)"; with both ticked it gets "(2)".
        int n = 0;
        for (Listeneintrag& e : liste)
            if (e.gewählt) e.text += "  (" + std::to_string(++n) + ")";
        return liste;
    }

    // The page is passed by reference because saving also writes to it, for example when it fills
    // in ticks that the page left open. The label function returns the key itself, so messages
    // contain names such as "Wstlabel(0)" that the tests can compare directly.
    Regeldateiergebnis speichern(Regelseite& seite) {
        return regelwertespeichern(seite, umgebung,
                                   [](std::string_view label) { return std::string(label); });
    }

    std::string regeldatei(int16_t qtyp) { return bytesOf(regelwertepfad(umgebung.pathopt, qtyp)); }
    std::string wstdatei(int16_t qtyp) {
        return bytesOf(regelwstwertepfad(umgebung.pathopt, qtyp));
    }

    // The optimiser's own reader takes both files.
    void optimiserLiest(int16_t qtyp) {
        auto r = std::make_unique<optimiser::duo::Regelwerte>();
        auto regeln = core::ListInput::fromString(regeldatei(qtyp));
        auto wst = core::ListInput::fromString(wstdatei(qtyp));
        try {
            optimiser::duo::REGELWERTELESEN(regeln, wst, *r);
        } catch (const optimiser::Laufende& e) {
            FAIL() << e.what();
        }
        EXPECT_EQ(r->QUERSCHNITTSTYP.wert(), qtyp);
    }

    core::test::TempDir ordner;
    Regelumgebung umgebung;
};

// Besides the file contents, this test requires that a successful save returns no messages at all.
// The rule text deliberately mixes blanks, upper and lower case and both separators.
TEST_F(Regeldateien, Form15RailFromTheListOverTheWeb) {
    Regelseite s;
    s.qtyp = 15;
    s.schienenort = überSteg;
    s.breitenregel = {"300-400(50)", "350,300", "800-900(100)"};
    s.dickenregel = {"10-12", "12,20", "8,10"};
    s.abhängigkeitsregel = "If (BU=>400) then TS1=>8; TO=>TU-5, AS=BU-100-2*TS1";
    s.festwert[8] = "65";
    s.festwert[9] = "55";
    s.festwert[10] = "3";
    s.aschiene = "A55";
    s.aschienetag = "4050";
    s.amassg = {"4", "5", "4.5"};
    s.ogurtsnaht = true;
    s.zwischenbiegung = "25";
    s.stwert = {"", "75", "75", "50", "50"};
    // Stiffeners are counted from 1, as in the name ST1, so index 0 stays empty in stlist and
    // stwert.
    for (int i = 1; i <= 4; ++i) s.stsichtbar[i] = true;
    s.stlist = {{{},
                 steifen(true, false),
                 steifen(false, true),
                 steifen(true, false),
                 steifen(true, false),
                 steifen(false, false)}};
    s.wstliste = {werkstoffe(true, false), werkstoffe(true, true), werkstoffe(true, false),
                  werkstoffe(true, false), werkstoffe(false, false)};

    const Regeldateiergebnis e = speichern(s);
    ASSERT_TRUE(e.ok) << (e.meldungen.empty() ? 0 : e.meldungen[0].nummer);
    EXPECT_TRUE(e.meldungen.empty());
    EXPECT_EQ(wstdatei(15), test::regelwstwerte15());
    // Stiffener costs 12 (14) · 20000 / 1000.
    EXPECT_EQ(regeldatei(15), test::regelwerte15("0.24", "0.28"));
    optimiserLiest(15);
}

// In the rule file the width and thickness lists follow in the order of index 2, 1, 0, each led by
// its count: 600-700(50) becomes 3, 600, 650, 700. After them the thickness list of index 2 is
// written a second time.
TEST_F(Regeldateien, Form5OfASuspensionCrane) {
    Regelseite s;
    s.qtyp = 5;
    s.krantyp = core::Krantyp::zweiträgerHängekran;
    s.breitenregel = {"400", "400", "600-700(50)"};
    s.dickenregel = {"10", "10", "8"};
    s.abhängigkeitsregel = "AS=BU-80";
    s.festwert[4] = "10";
    s.festwert[11] = "20";
    s.comboUGR = "Z15 (EN10164)";
    s.gammassug = "1.16";
    s.amassg = {"4", "5", ""};
    s.doppelkehlnaht = true;
    s.stwert = {"", "75", "75", "50", "50"};
    // Stiffener 5 is visible although stwert ends at index 4; the file gives it the value 50.
    s.stsichtbar[1] = s.stsichtbar[3] = s.stsichtbar[5] = true;
    s.stlist = {{{}, steifen(true, false), {}, steifen(false, true), {}, steifen(true, false)}};
    s.wstliste = {werkstoffe(true, false), werkstoffe(false, true), {}, {}, {}};

    ASSERT_TRUE(speichern(s).ok);
    // The top-flange list stands for top flange and both webs.
    const std::string s355 = zeilen({"8,355,0,1.2", "10,355,0,1.2"});
    // The plate lines cover one thickness range for the whole page, here 8 to 10. So the steel of
    // a part that uses only 10 mm plates also gets its 8 mm line.
    EXPECT_EQ(wstdatei(5), zeilen({"8,235,0,1", "10,235,0,1"}) + s355 + s355 + s355);
    EXPECT_EQ(regeldatei(5),
              zeilen({"5", "7", "3", "600", "650", "700", "1", "8", "1", "400", "1", "10", "1",
                      "400", "1", "10", "1", "8", "0", "10", "4", "1500", "500", "800", "1.2",
                      "2.2", "20", "\"Z15 (EN10164)\"", "1.16", "4", "0", "5", "1", "1",
                      S235 + ",2,1", "1", S355 + ",2,3", "1", S355 + ",2,5", "1", S355 + ",2,7",
                      // AS, then the web rule that suspension cranes get
                      "2", "8", "1", "1", "5", "0", "0", "-80", "0", "2", "2", "2", "0.15", "6",
                      "0", "0", "0", "0", "0", " 3 ", "1", "75", "1", "1", "3", "50", "2", "1", "5",
                      "50", "3", "1", " 12 ", "100", "80", "8", "0.24", "60", "60", "6", "0.28",
                      "100", "80", "8", "0.24", "235"}));
    optimiserLiest(5);
}

TEST_F(Regeldateien, Form35RailAtTheTopFlangeCentre) {
    Regelseite s;
    s.qtyp = 35;
    s.v2025 = true;
    s.schienenort = mitteOG;
    s.breitenregel = {"500", "450-550(100)", "1000"};
    s.dickenregel = {"12", "12-20", "10"};
    s.abhängigkeitsregel = "AS=BO-100-2*TS, IF(BU=>400) then TS=>8";
    s.festwert[8] = "60";
    s.festwert[9] = "50";
    s.festwert[12] = "355";
    s.mittragend = true;
    s.amassg = {"4", "5", ""};
    s.zwischenbiegung = "";
    s.quersteifenabstand = "2000";
    s.stwert = {"", "75", "75", "50", "50"};
    s.stsichtbar[1] = s.stsichtbar[3] = true;
    s.stlist = {{{}, steifen(false, true), {}, steifen(true, true), {}, {}}};
    // The fourth list is left without ticks on purpose, so that saving has to take the steels over
    // from the third one.
    s.wstliste = {werkstoffe(false, true),
                  werkstoffe(true, false),
                  werkstoffe(true, true),
                  werkstoffe(false, false),
                  {}};

    ASSERT_TRUE(speichern(s).ok);
    // Web 2 takes the steels of web 1, NahtOGS the throat of NahtOG.
    EXPECT_TRUE(s.wstliste[3][0].gewählt && s.wstliste[3][1].gewählt);
    EXPECT_EQ(s.amassg[2], "5");
    // S235's first plate (8) lies below the least thickness 10: its lines start at 10. S355
    // starts over at the top and keeps the 8 mm plate, whose record has rows.
    const std::string s235 = zeilen({"10,235,0,1", "12,235,0,1", "15,235,0,1", "20,225,0,1.1"});
    const std::string s355 = zeilen({"8,355,0,1.2", "10,355,0,1.2", "12,355,2500,1.2",
                                     "12,355,0,1.2", "15,355,0,1.2", "20,345,0,1.3"});
    EXPECT_EQ(wstdatei(35), s355 + s235 + s235 + s355 + s235 + s355);
    // The if-rule comes before AS although it was typed after it. Stiffener 3 has two ticked
    // profiles and is written as 3, 50, 2, 2: its profiles begin at the second place because
    // stiffener 1 uses the first.
    EXPECT_EQ(
        regeldatei(35),
        zeilen({"35", "7", "1", "1000", "1", "10", "2", "450", "550", "3", "12", "15", "20", "1",
                "500", "1", "12", "1", "10", "0", "60", "4", "1500", "500", "800", "1.2", "2.2",
                // co-acting rail: its width as typed; no effective weld
                "1", "60", "50", "4", "0", "5", "0", "5", "0", "2000", "1", S355 + ",6,1", "1",
                S235 + ",4,7", "2", S235 + ",4,11", S355 + ",6,15", "2", S235 + ",4,21",
                S355 + ",6,25", "1", "5", "2", "400", "2", "2", "0", "0", "8", "2", "8", "1", "1",
                "3", "-2", "2", "-100", "0", "0", " 2 ", "1", "75", "1", "1", "3", "50", "2", "2",
                " 12 ", "60", "60", "6", "0.28", "100", "80", "8", "0.24", "60", "60", "6", "0.28",
                "355"}));
    optimiserLiest(35);
}

TEST_F(Regeldateien, Form115OverHalfAnHProfile) {
    Regelseite s;
    s.qtyp = 115;
    s.schienenort = überHProfil;
    s.breitenregel = {"400", "400", "500-800(100)"};
    s.dickenregel = {"12", "12", "10,12"};
    s.abhängigkeitsregel = "AS=BU-100-2*TS1,ST1=1";
    s.festwert[0] = "0";
    s.festwert[8] = "75";
    s.festwert[9] = "65";
    // The rail width 65 appears in the file as -65, as mittragend is not set here. In the Form 35
    // test, where it is set, the width 50 keeps its sign.
    s.festwert[10] = "2.5";
    s.aschiene = "A65";
    s.aschienetag = "5490";
    s.amassg = {"4", "5", "6"};
    s.stwert = {"", "75", "75", "50", "50"};
    for (int i = 1; i <= 4; ++i) s.stsichtbar[i] = true;
    s.stlist = {{{},
                 steifen(true, false),
                 steifen(true, false),
                 steifen(true, false),
                 steifen(true, false),
                 {}}};
    // The fifth list holds the steel of the rolled profile. It adds no lines to the steel file;
    // its name stands in the rule file after the profile's dimensions, followed by 345,0.
    s.wstliste = {werkstoffe(true, false), werkstoffe(true, false), werkstoffe(true, false),
                  werkstoffe(true, false), werkstoffe(false, true)};
    s.hprofilreihe = "HEB";
    s.hprofilgröße = "300";

    ASSERT_TRUE(speichern(s).ok);
    const std::string s235 = zeilen({"10,235,0,1", "12,235,0,1"});
    EXPECT_EQ(wstdatei(115), s235 + s235 + s235 + s235);
    // HEB 300 with St1 at 75 %: web heights below 300 / 2 / (1 - 0.75) = 600 go.
    // The profile's steel: fy 345 of the band up to 40 mm at T = 19, no 19 mm plate: 0.
    EXPECT_EQ(regeldatei(115),
              zeilen({"115",  "7",           "3",        "600",         "700",  "800",
                      "2",    "10",          "12",       "1",           "400",  "1",
                      "12",   "1",           "400",      "1",           "12",   "2",
                      "10",   "12",          "0",        "60",          "4",    "1500",
                      "500",  "800",         "1.2",      "2.2",         "0",    "75",
                      "-65",  "5490",        "4",        "2.5",         "5",    "0",
                      "6",    "0",           "0",        "300",         "300",  "11",
                      "19",   "27",          R"("HEB")", R"("300")",    S355,   "345,0",
                      "1",    S235 + ",2,1", "1",        S235 + ",2,3", "1",    S235 + ",2,5",
                      "1",    S235 + ",2,7", "2",        "8",           "1",    "1",
                      "5",    "-2",          "2",        "-100",        "0",    "2",
                      "9",    "1",           "0",        "0",           "0",    "0",
                      "1",    "0",           "0",        " 4 ",         "1",    "75",
                      "1",    "1",           "2",        "75",          "2",    "1",
                      "3",    "50",          "3",        "1",           "4",    "50",
                      "4",    "1",           " 16 ",     "100",         "80",   "8",
                      "0.24", "100",         "80",       "8",           "0.24", "100",
                      "80",   "8",           "0.24",     "100",         "80",   "8",
                      "0.24", "235"}));
    optimiserLiest(115);

    // Every web height below the rolled profile's reach: refused, the files stay.
    const std::string vorher = regeldatei(115);
    // The first save dropped 500 from 500-800(100) and kept 600, 700 and 800. With 400 and 500
    // nothing reaches 600, so there is no web height left to write and the save is refused.
    s.breitenregel[2] = "400,500";
    const Regeldateiergebnis e = speichern(s);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldungen, (std::vector<Meldung>{{257}}));
    EXPECT_EQ(regeldatei(115), vorher);
}

TEST_F(Regeldateien, RefusalsKeepTheFilesOfTheLastSave) {
    // A page that can be saved as it stands, so that each case below fails because of its own
    // change. Boxes 4 to 6 are not set and keep the defaults of Regelseite, which must be usable:
    // the table shows that 0 in box 4 or 6, or an empty box 5 or 6, is refused.
    Regelseite s;
    s.qtyp = 15;
    s.breitenregel = {"300", "300", "800"};
    s.dickenregel = {"10", "10", "10"};
    s.abhängigkeitsregel = "AS=BU-80";
    s.festwert[8] = "65";
    s.festwert[9] = "55";
    s.amassg = {"4", "5", "6"};
    s.wstliste = {werkstoffe(true, false),
                  werkstoffe(true, false),
                  werkstoffe(true, false),
                  werkstoffe(true, false),
                  {}};
    ASSERT_TRUE(speichern(s).ok);
    // The contents are read right after the successful save and serve as the reference for every
    // refused one.
    const std::string regeln = regeldatei(15), wst = wstdatei(15);
    optimiserLiest(15);

    // Each case has a name for the trace, one change to the page, the last message expected and
    // the box named for the focus. Label numbers need not match list indexes: clearing wstliste[2]
    // is reported as Wstlabel(0). Saving repeats the text checks too, so a step of 0 gives the
    // same 118 as in the width test.
    const struct {
        const char* was;
        std::function<void(Regelseite&)> ändern;
        Meldung meldung;
        const char* fokus;
    } fälle[] = {
        {"no steel",
         [](Regelseite& x) { x.wstliste[2][0].gewählt = false; },
         {123, "\r\nWstlabel(0)"},
         ""},
        {"weld",
         [](Regelseite& x) { x.amassg[1].clear(); },
         {123, "\r\nNahtLabel(1)"},
         "AMassG(1)"},
        {"UO", [](Regelseite& x) { x.festwert[4] = "0"; }, {123, "\r\nUOLabel"}, "festwert(4)"},
        {"rail",
         [](Regelseite& x) { x.festwert[9] = ""; },
         {123, "\r\nSchienenlabel(2)"},
         "festwert(9)"},
        {"bulkhead",
         [](Regelseite& x) { x.festwert[6] = "0"; },
         {123, "\r\nSchottlabel(0)"},
         "festwert(6)"},
        // A rule set may hold the diaphragm's thickness or spacing empty: read into the page,
        // the empty box is refused here, never written as 0 for the optimiser to divide by.
        {"bulkhead thickness empty",
         [](Regelseite& x) { x.festwert[5] = ""; },
         {123, "\r\nSchottlabel(0)"},
         "festwert(5)"},
        {"bulkhead spacing empty",
         [](Regelseite& x) { x.festwert[6] = ""; },
         {123, "\r\nSchottlabel(0)"},
         "festwert(6)"},
        {"stiffener", [](Regelseite& x) { x.stsichtbar[2] = true; }, {123, "\r\nST2"}, ""},
        {"thickness",
         [](Regelseite& x) { x.dickenregel[1] = " "; },
         {123, "\r\nDickenlabel(1)"},
         "Dickenregel(1)"},
        {"step 0",
         [](Regelseite& x) { x.breitenregel[0] = "300-400(0)"; },
         {118, "300-400(0)"},
         ""},
        {"three names",
         [](Regelseite& x) { x.abhängigkeitsregel = "AS=BU-TO-HS-TS1"; },
         {320, "AS=BU-TO-HS-TS1"},
         ""},
        {"nested if",
         [](Regelseite& x) { x.abhängigkeitsregel = "AS=BU-80,IF(BU=>4)THENIF(TU=>4)THENTO=>5"; },
         {326, "IF(BU=>4)THENIF(TU=>4)THENTO=>5"},
         ""},
        {"beyond the last band",
         [](Regelseite& x) { x.dickenregel[0] = "10,63"; },
         {322, "S235JR,EN10025-2 63"},
         ""},
        {"steel without plates",
         [](Regelseite& x) {
             // The test database knows two grades, and this is neither of them, so no plates are
             // found for a ticked steel.
             x.wstliste[0].push_back({"S460M,EN10025-4", true});
         },
         {321, "S460M,EN10025-4"},
         ""},
        {"eleven steels",
         [](Regelseite& x) {
             // Ten new entries and the ticked S235 make eleven. The names are not in the database
             // either, yet the expected last message is the one about the count, not 321 for a
             // steel without plates.
             for (int i = 0; i < 10; ++i) x.wstliste[1].push_back({"X" + std::to_string(i), true});
         },
         {324, "11"},
         ""},
        {"over 1000 numbers",
         [](Regelseite& x) {
             // 300 widths, 4 thicknesses and 180 stiffeners of four numbers each
             x.breitenregel = {"1-100(1)", "101-200(1)", "201-300(1)"};
             x.stsichtbar[1] = true;
             // The sum is 300 + 4 + 180 * 4 = 1024. Three thickness rules yield four numbers
             // because the web's thickness is counted twice, matching its second appearance in the
             // expected files of the other forms.
             x.stlist[1].assign(180, Listeneintrag{"100*80*8", true, 12});
         },
         {325, "1024"},
         ""},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        // Each case works on its own copy, since both the change and the save alter the page and
        // would otherwise affect the cases after it.
        Regelseite x = s;
        f.ändern(x);
        const Regeldateiergebnis e = speichern(x);
        EXPECT_FALSE(e.ok);
        ASSERT_FALSE(e.meldungen.empty());
        // Only the last message is compared, which leaves room for notices ahead of the refusal.
        // Comparing both files afterwards also catches a save that writes one of them before it
        // finds the fault.
        EXPECT_EQ(e.meldungen.back(), f.meldung);
        EXPECT_EQ(e.fokus, f.fokus);
        EXPECT_EQ(regeldatei(15), regeln);
        EXPECT_EQ(wstdatei(15), wst);
    }
}

}  // namespace
}  // namespace torvel::duo
