/*
 * Checks how the inputs of a cross-section page turn into the list of lines that a calculation
 * program reads, and how that program is run on them. The helpers build a page with typed values
 * and put the expected record together from plate, rail, profile and stiffener parts. One group of
 * tests calls the list, record and limit functions directly. The fixture tests go further: they
 * install either the real engine or a shell script under its name, start a run and look at the
 * result, the messages and the files left behind. Each run therefore needs its engine installed
 * first, except where a missing program is the case under test.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "core/tests/Combofaelle.h"
#include "core/tests/TempDir.h"
#include "solo/pages/Querschnittssatz.h"
#include "solo/tests/Querschnittsbeschriftung.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using Zeilen = std::vector<std::string>;

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// Stands in for the message texts: number 16 becomes "M16", so the expected problem lists show
// which message was asked for without depending on its wording.
std::string meldung(int16_t n) { return "M" + std::to_string(n); }

// Binary mode keeps each "\r\n" as written, which the record comparisons rely on. A file that
// cannot be opened gives an empty string, so a comparison with a record fails instead of throwing.
std::string bytesOf(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A page with the inputs of a section typed in; the rows that the type shows are visible.
Querschnittseingaben seite(int16_t krantyp, int16_t qtyp,
                           std::initializer_list<const char*> werte) {
    Querschnittseingaben s;
    test::standardbeschriftung(s);
    s.krantyp = core::einträgerkrantyp(krantyp);
    s.qtyp = qtyp;
    std::size_t i = 0;
    // The values go to the fields from index 0 upwards; tests set later fields, such as the web
    // angle at 14, by index. Nothing here checks the number of values against the size of the
    // field list.
    for (const char* w : werte) s.Abmessung[i++] = w;
    const auto zeilen = steifenzeilen(qtyp);
    // Row r holds stiffener r + 1, so the positions come out as 80, 60, 40, 20 and, for the fifth,
    // 50. Hidden rows get values too, so a record without them shows that visibility decides, not
    // empty text.
    for (std::size_t r = 0; r < 5; ++r) {
        s.steifen[r].sichtbar = zeilen[r];
        // St3 and St4 lie lower on their webs than St1 and St2.
        s.steifen[r].Stort = r == 4 ? "50" : std::to_string(80 - 20 * r);
        s.steifen[r].StLang1 = "100";
        s.steifen[r].StLang2 = "0";
        s.steifen[r].StDick = "10";
        s.Steifendatensichtbar = s.Steifendatensichtbar || zeilen[r];
    }
    return s;
}

// Expected stiffener lines: the count, then number, position, two lengths and thickness for each.
// The positions match those of seite, as 100 - 20 * k equals 80 - 20 * r for k = r + 1. For {1, 5}
// this gives 2, 1, 80, 100, 0, 10, 5, 50, 100, 0, 10.
Zeilen steifenteil(std::initializer_list<int> nummern) {
    Zeilen z{std::to_string(nummern.size())};
    for (int k : nummern)
        z.insert(z.end(), {std::to_string(k), k == 5 ? "50" : std::to_string(100 - 20 * k), "100",
                           "0", "10"});
    return z;
}

// Joins the parts in the order given, which is the order of the lines in the record; an empty part
// adds nothing.
Zeilen verbinden(std::initializer_list<Zeilen> teile) {
    Zeilen z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

// Selects a profile and fills its five dimensions. The first two are both 300, so a test using
// this helper cannot notice if those two are swapped.
void hprofil(Querschnittseingaben& s) {
    s.Combo1[2] = "HEB";
    s.Combo1[3] = "300";
    s.hwert = {"300", "300", "11", "19", "27"};
}

// Reads the Combo.D of the source tree, so a change to that data can break this test without any
// change to the code.
TEST(Querschnittsliste, OffersTheTypesOfTheCraneAndTrolley) {
    const fs::path combo = texte / "Combo.D";
    // Collects the codes in list order, so the comparisons below check the order as well as the
    // content.
    const auto codes = [&](int16_t krantyp, int16_t orientierung) {
        std::vector<int16_t> c;
        const auto liste = querschnittsliste(combo, core::einträgerkrantyp(krantyp), orientierung);
        for (const auto& t : *liste) c.push_back(t.code);
        return c;
    };
    // Crane types 0 and 2 share this list although they are asked with different orientations.
    // Code 102 stands between 6 and 51, so the list is not sorted by number.
    const std::vector<int16_t> kasten{1, 2, 3, 4, 5, 6, 102, 51, 52, 53, 54, 55, 56};
    EXPECT_EQ(codes(0, 0), kasten);
    EXPECT_EQ(codes(2, 1), kasten);
    // For crane type 1 the orientation picks the family: 0 gives the codes from 211 to 229 without
    // 220, 1 gives 11 to 19 and 111 to 119.
    EXPECT_EQ(codes(1, 0), (std::vector<int16_t>{211, 212, 213, 214, 215, 216, 217, 218, 219, 221,
                                                 222, 223, 224, 225, 226, 227, 228, 229}));
    EXPECT_EQ(codes(1, 1), (std::vector<int16_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 111, 112, 113,
                                                 114, 115, 116, 117, 118, 119}));
    // An orientation without types still gives a list, an empty one, because the file itself could
    // be read.
    EXPECT_TRUE(codes(1, 2).empty());
    EXPECT_EQ(querschnittsliste(combo, core::Krantyp::einträgerUntergurtkatze, 0)->front(),
              (Querschnittstyp{1, "Kasten, ohne Steifen"}));
}

// Of the four rows, the one starting with 2 belongs to another group and 59 and 110 are left out
// by code, so code 4 remains. Its quoted text contains commas that must not split the row.
TEST(Querschnittsliste, TakesGroupOneOnlyAndNeverOffers59Or110) {
    core::test::TempDir tmp;
    const fs::path combo = tmp.path() / "Combo.D";
    std::ofstream(combo, std::ios::binary) << "2,5,\"Fremd\"\r\n1,59,\"x\"\r\n1,110,\"y\"\r\n"
                                              "1,4,\"Kasten, St1, St3\"\r\n";
    const auto liste = querschnittsliste(combo, core::Krantyp::einträgerUntergurtkatze, 0);
    ASSERT_TRUE(liste);
    EXPECT_EQ(*liste, (std::vector<Querschnittstyp>{{4, "Kasten, St1, St3"}}));
    // A file that does not exist gives no list at all, which callers can tell apart from an empty
    // list.
    EXPECT_FALSE(
        querschnittsliste(tmp.path() / "fehlt", core::Krantyp::einträgerUntergurtkatze, 0));
}

// A row that cannot be read must not cost the good row before it, so "Vorher" survives each kind
// of damage. An empty file counts as readable and gives an empty list.
TEST(Querschnittsliste, TypesOfGoodCutAndDamagedFiles) {
    using core::test::Combofall;
    using L = std::vector<Querschnittstyp>;
    const std::pair<Combofall, L> fälle[] = {
        {Combofall::gut, {{3, "Vorher"}, {2, "Ziel"}}},
        {Combofall::abgeschnitten, {{3, "Vorher"}}},
        {Combofall::listeKeineZahl, {{3, "Vorher"}}},
        {Combofall::listeÜber16Bit, {{3, "Vorher"}}},
        {Combofall::nummerÜber16Bit, {{3, "Vorher"}}},
        {Combofall::kommazahl, {{3, "Vorher"}, {2, "Ziel"}}},
        {Combofall::kommaInAnführung, {{3, "Vorher"}, {2, "Ziel, zwei"}}},
        {Combofall::semikolon, {{3, "Vorher"}, {2, "Ziel; zwei"}}},
        {Combofall::leer, {}},
    };
    core::test::TempDir tmp;
    const fs::path combo = tmp.path() / "Combo.D";
    for (const auto& [fall, liste] : fälle) {
        const std::string inhalt = core::test::combodatei(fall, 1, 2);
        SCOPED_TRACE(inhalt);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the list is read from it.
        std::ofstream(combo, std::ios::binary | std::ios::trunc) << inhalt;
        EXPECT_EQ(querschnittsliste(combo, core::Krantyp::einträgerUntergurtkatze, 0), liste);
    }
}

// Position r in each array is stiffener r + 1. The same last digit can mean different rows in
// different families: 3 shows stiffeners 1 and 5, while 13 shows 1 and 2.
TEST(Steifenreihen, FollowTheLastDigitOfEachFamily) {
    using Z = std::array<bool, 5>;
    const std::pair<int16_t, Z> fälle[] = {
        {1, {}},
        {102, {}},
        {51, {}},
        {211, {}},
        {3, {true, false, false, false, true}},
        {6, {false, false, false, false, true}},
        {55, {true, false, true, false, true}},
        {7, {true, true, true, true, true}},
        {13, {true, true, false, false, false}},
        {16, {true, false, false, false, true}},
        {115, {true, true, true, true, false}},
        {218, {true, true, true, false, true}},
        {229, {true, true, true, true, true}},
    };
    for (const auto& [code, zeilen] : fälle) EXPECT_EQ(steifenzeilen(code), zeilen) << code;
}

// Zeros are cut only behind a decimal point, so "120" and "100" keep theirs, while "2.000" loses
// the point along with the zeros.
TEST(Zahltextkuerzen, DropsTrailingZerosAfterThePoint) {
    const std::pair<const char*, const char*> fälle[] = {
        {"1,500", "1.5"},   {"2.000", "2"}, {"120", "120"}, {"0.0", "0"},
        {"12.05", "12.05"}, {"100", "100"}, {"", ""},       {"-45", "-45"}};
    for (const auto& [ein, aus] : fälle) {
        std::string text = ein;
        EXPECT_EQ(zahltextkürzen(text), aus) << ein;
        // Looks at the argument, not the result: the function also replaces the comma in the
        // string passed to it.
        EXPECT_EQ(text.find(','), std::string::npos);
    }
}

// Codes below 10: code, angle, plates, diaphragm, then the stiffeners in their order.
TEST(Kastensatz, BoxWithStiffenersOneAndFive) {
    auto s = seite(0, 3, {"600", "12", "560", "15", "1000", "6", "0", "500", "8", "2000"});
    // Index 14 is the web angle, which becomes the second line of the record.
    s.Abmessung[14] = "0";
    const Kastensatz k = rechnequerschnitt(s, texte, meldung);
    ASSERT_TRUE(k.ok) << k.problemliste;
    // The typed values at index 6, 8 and 9 (0, 8 and 2000) do not appear in the record of this
    // family; index 7 follows directly on the web thickness.
    EXPECT_EQ(k.satz, verbinden({{"3", "0", "600", "12", "560", "15", "1000", "6", "500"},
                                 steifenteil({1, 5})}));
}

TEST(Kastensatz, CommaIsWrittenAsPointAndHiddenRowsAreLeftOut) {
    auto s = seite(0, 2, {"600", "12,5", "560", "15", "1000", "6", "0", "500", "8", "2000"});
    s.Abmessung[14] = "0";
    // The flags are changed by hand against what the type shows. The record then holds stiffener 4
    // and not 1, so it follows the flags and not the code.
    s.steifen[0].sichtbar = false;
    s.steifen[3].sichtbar = true;
    const Kastensatz k = rechnequerschnitt(s, texte, meldung);
    ASSERT_TRUE(k.ok) << k.problemliste;
    EXPECT_EQ(k.satz, verbinden({{"2", "0", "600", "12.5", "560", "15", "1000", "6", "500"},
                                 steifenteil({4})}));
}

// Angle-trolley box: TS2, the rail flag (with the rail when it acts), the constant 2, the
// stiffeners, then secondary flange and diaphragm spacing; the web angle becomes 0.
TEST(Kastensatz, AngleTrolleyBoxWithRailActingOrNot) {
    for (bool mittragend : {false, true}) {
        auto s = seite(
            1, 12, {"600", "12", "560", "15", "1000", "6", "0", "500", "8", "2000", "60", "50"});
        // A web angle other than 0 is set on purpose, to show that it is replaced both in the
        // record and on the page.
        s.Abmessung[14] = "5";
        s.Abmessung[15] = "20";
        s.Abmessung[20] = "8";
        s.schienemittragend = mittragend;
        const Kastensatz k = rechnequerschnitt(s, texte, meldung);
        ASSERT_TRUE(k.ok) << k.problemliste;
        // The rail fields come in reverse order: index 11 (50) is written before index 10 (60).
        // When the rail does not act, the flag 0 stands alone and the two dimensions are left out,
        // although they are filled in.
        const Zeilen schiene = mittragend ? Zeilen{"1", "50", "60"} : Zeilen{"0"};
        EXPECT_EQ(k.satz, verbinden({{"12", "0", "600", "12", "560", "15", "1000", "6", "500", "8"},
                                     schiene,
                                     {"2"},
                                     steifenteil({1}),
                                     {"20", "2000"}}));
        EXPECT_EQ(s.Abmessung[14], "0");
    }
}

// Box on a rolled profile: the profile's B and T are the bottom flange, H, S, R come last.
TEST(Kastensatz, BoxOnRolledProfile) {
    auto s = seite(0, 52, {"600", "12", "", "", "1000", "6", "0", "240", "8", "2000"});
    // The bottom flange fields were left empty above. They need no input here because the
    // calculation fills them from the profile and writes them back to the page.
    s.Abmessung[14] = "0";
    hprofil(s);
    const Kastensatz k = rechnequerschnitt(s, texte, meldung);
    ASSERT_TRUE(k.ok) << k.problemliste;
    EXPECT_EQ(k.satz, verbinden({{"52", "0", "600", "12", "300", "19", "1000", "6", "240"},
                                 steifenteil({1}),
                                 {"300", "11", "27"}}));
    EXPECT_EQ(s.Abmessung[2], "300");
}

// Here index 8 holds 8 and index 20 holds 6, and the record takes the 6, so the second web
// thickness comes from index 20. The rail flag 0 and the constant 2 follow, then all five profile
// values, ahead of the stiffeners.
TEST(Kastensatz, AngleTrolleyBoxWithHalfProfile) {
    auto s = seite(1, 115, {"600", "12", "560", "15", "1000", "8", "0", "400", "8", "2000"});
    s.Abmessung[15] = "20";
    s.Abmessung[20] = "6";
    hprofil(s);
    const Kastensatz k = rechnequerschnitt(s, texte, meldung);
    ASSERT_TRUE(k.ok) << k.problemliste;
    EXPECT_EQ(k.satz, verbinden({{"115", "0", "600", "12", "560", "15", "1000", "8", "400", "6",
                                  "0", "2", "300", "300", "11", "19", "27"},
                                 steifenteil({1, 2, 3, 4}),
                                 {"20", "2000"}}));
}

// After the second web thickness comes index 19 (500), then the rail part, then index 17 before
// index 16 (30, 40). Unlike the records of codes 12 and 115, there is no constant 2 line.
TEST(Kastensatz, TwoCellSections) {
    auto s =
        seite(1, 213, {"800", "12", "760", "15", "1200", "8", "0", "600", "8", "2000", "60", "50"});
    s.Abmessung[15] = "20";
    s.Abmessung[16] = "40";
    s.Abmessung[17] = "30";
    s.Abmessung[19] = "500";
    s.Abmessung[20] = "6";
    s.schienemittragend = true;
    Kastensatz k = rechnequerschnitt(s, texte, meldung);
    ASSERT_TRUE(k.ok) << k.problemliste;
    EXPECT_EQ(k.satz, verbinden({{"213", "0", "800", "12", "760", "15", "1200", "8", "600", "6",
                                  "500", "1", "50", "60", "30", "40"},
                                 steifenteil({1, 2}),
                                 {"20", "2000"}}));

    // A fresh page also drops the acting rail of the first half, so the rail part shrinks to the
    // single 0. The five profile values come after 30 and 40 and before the stiffeners.
    s = seite(1, 225, {"800", "12", "760", "15", "1200", "8", "0", "600", "8", "2000"});
    s.Abmessung[15] = "20";
    s.Abmessung[16] = "40";
    s.Abmessung[17] = "30";
    s.Abmessung[19] = "500";
    s.Abmessung[20] = "6";
    hprofil(s);
    k = rechnequerschnitt(s, texte, meldung);
    ASSERT_TRUE(k.ok) << k.problemliste;
    EXPECT_EQ(k.satz, verbinden({{"225", "0", "800", "12", "760", "15", "1200", "8", "600", "6",
                                  "500", "0", "30", "40", "300", "300", "11", "19", "27"},
                                 steifenteil({1, 2, 3, 4}),
                                 {"20", "2000"}}));
}

// Each refusal: no record, the messages in their boxes, then the list.
TEST(Kastensatz, RefusalsWriteNothing) {
    // Each case spoils one thing on a page that is otherwise accepted. A refusal reports either
    // through message numbers or, for empty fields, through the list with their names; the other
    // one stays empty.
    struct Fall {
        const char* name;
        std::function<void(Querschnittseingaben&)> ändern;
        std::vector<int16_t> meldungen;
        std::string liste;
    };
    const Fall fälle[] = {
        {"no type", [](auto& s) { s.querschnittgewählt = false; }, {2}, ""},
        {"stiffener 3 above 1",
         [](auto& s) {
             // Stiffeners 1 and 3 both sit at 40, so an equal height is already refused; stiffener
             // 3 has to lie lower.
             s.qtyp = 5;
             s.steifen = {};
             for (int r : {0, 2, 4}) s.steifen[r] = {"40", "100", "0", "10", true};
             s.steifen[2].Stort = "40";
         },
         {19},
         ""},
        {"top flange narrow", [](auto& s) { s.Abmessung[0] = "520"; }, {20}, ""},
        {"bottom flange narrow", [](auto& s) { s.Abmessung[2] = "512"; }, {20}, ""},
        {"opening under 10",
         [](auto& s) {
             // Over a height of 1000, an angle of 20 degrees moves a web about 364 sideways, so
             // two webs use up more than the 600 between them. The flanges are widened to 800
             // because a narrow flange gives the same message 20 and would hide which check
             // refused.
             s.Abmessung[14] = "-20";
             s.Abmessung[7] = "600";
             s.Abmessung[0] = "800";
             s.Abmessung[2] = "800";
         },
         {20},
         ""},
        {"rail foot", [](auto& s) { s.ASchiene = "A120"; }, {255}, ""},
        {"two empty",
         [](auto& s) {
             // Both empty fields are named in one list, in the order of their indices, below a
             // single message.
             s.Abmessung[1] = "";
             s.Abmessung[5] = "";
         },
         {},
         "M16\r\nObergurtdicke, Stegdicke"},
    };
    for (const Fall& f : fälle) {
        auto s = seite(0, 3, {"600", "12", "560", "15", "1000", "6", "0", "500", "8", "2000"});
        // Set before the case's change runs, so that a case can put in its own angle.
        s.Abmessung[14] = "0";
        f.ändern(s);
        const Kastensatz k = rechnequerschnitt(s, texte, meldung);
        EXPECT_FALSE(k.ok) << f.name;
        EXPECT_TRUE(k.satz.empty()) << f.name;
        EXPECT_EQ(k.meldungen, f.meldungen) << f.name;
        EXPECT_EQ(k.problemliste, f.liste) << f.name;
    }
}

TEST(Kastensatz, ProfileChecksOfTheAngleTrolleyFamilies) {
    // Stiffener 1 inside the profile's web, profile flange wider than the diaphragm with St5.
    auto s = seite(1, 119, {"600", "12", "560", "15", "400", "8", "0", "250", "8", "2000"});
    s.Abmessung[15] = "20";
    s.Abmessung[20] = "6";
    hprofil(s);
    // A position of 90 puts the stiffener within the web of the profile, and the 300 wide profile
    // flange exceeds the 250 between the webs. Both complaints are expected, so the first does not
    // stop the second check.
    s.steifen[0].Stort = "90";
    Kastensatz k = rechnequerschnitt(s, texte, meldung);
    EXPECT_FALSE(k.ok);
    EXPECT_TRUE(k.satz.empty());
    EXPECT_EQ(k.problemliste, "M257, M258");

    // No profile on a two-cell section: named twice, nothing further checked.
    s = seite(1, 221, {"800", "12", "760", "15", "1200", "8", "0", "600", "8", "2000"});
    // Fills the other fields this family needs, so that the missing profile is the only thing left
    // to report.
    for (std::size_t i : {15, 16, 17, 19, 20}) s.Abmessung[i] = "30";
    k = rechnequerschnitt(s, texte, meldung);
    EXPECT_FALSE(k.ok);
    EXPECT_EQ(k.problemliste, "M2\r\nH-Prof., H-Prof.");

    // Box on a profile without one: the bottom flange takes the top flange's values.
    s = seite(0, 52, {"600", "12", "", "", "1000", "6", "0", "240", "8", "2000"});
    s.Abmessung[14] = "0";
    k = rechnequerschnitt(s, texte, meldung);
    EXPECT_FALSE(k.ok);
    EXPECT_EQ(k.problemliste, "M2\r\nH-Prof., H =, S =, R =");
    // A refused calculation still changes the page: the bottom flange now holds the 600 and 12 of
    // the top flange.
    EXPECT_EQ(s.Abmessung[2], "600");
    EXPECT_EQ(s.Abmessung[3], "12");
}

// Index 12 is the top weld throat and index 13 the bottom one. The result tells whether a field
// was changed, and the second argument selects the 2025 edition.
TEST(Nahtmassbegrenzen, LimitsTheThroatsByThePlates) {
    // Code 12, web 10, top flange 20, double fillet: 20 becomes 0.7 x 10 x 2.
    auto s = seite(1, 12, {"600", "20", "560", "15", "1000", "10"});
    s.Abmessung[12] = "20";
    s.Abmessung[13] = "5";
    s.doppelkehlnaht = true;
    EXPECT_TRUE(nahtmassbegrenzen(s, false));
    EXPECT_EQ(s.Abmessung[12], "14");
    // The limit for the bottom weld is above 5, so a throat within its limit keeps its text.
    EXPECT_EQ(s.Abmessung[13], "5");

    // Single fillets below code 10; an empty throat counts 0.
    s = seite(0, 2, {"600", "12", "560", "15", "1000", "6"});
    s.Abmessung[13] = "9";
    EXPECT_TRUE(nahtmassbegrenzen(s, false));
    // The empty field is rewritten as "0", while 9 is cut to 0.7 x 6 = 4.2 from the thinner plate,
    // the web.
    EXPECT_EQ(s.Abmessung[12], "0");
    EXPECT_EQ(s.Abmessung[13], "4.2");

    // 2025 edition below code 100: nothing changes.
    s = seite(0, 2, {"600", "12", "560", "15", "1000", "6"});
    s.Abmessung[12] = "20";
    EXPECT_FALSE(nahtmassbegrenzen(s, true));
    EXPECT_EQ(s.Abmessung[12], "20");

    // Half-profile codes: the top weld never above the web, also with the 2025 edition.
    s = seite(1, 115, {"600", "12", "560", "15", "1000", "8"});
    s.Abmessung[12] = "9";
    s.Abmessung[13] = "7";
    EXPECT_TRUE(nahtmassbegrenzen(s, true));
    EXPECT_EQ(s.Abmessung[12], "8");
    // The bottom weld keeps 7 although 0.7 x 8 would be 5.6, so with this edition only the cap of
    // the top weld at the web thickness of 8 takes effect.
    EXPECT_EQ(s.Abmessung[13], "7");
}

// Each function returns the number of the message to show, and 0 means that the value is accepted.
// The cases sit on the limits and just beside them, to fix whether a limit itself still counts as
// allowed.
TEST(Feldpruefung, LimitsOfTheBoxes) {
    struct Fall {
        int index;
        float wert;
        int16_t krantyp;
        int16_t meldung;
    };
    // The web angle up to 30 either way; every other dimension above 0, the effective weld, the
    // secondary flange and the weld material also 0 on the angle-trolley crane.
    const Fall abmessungen[] = {
        {14, -30, 0, 0}, {14, 30.5f, 0, 26}, {14, -30.5f, 1, 26}, {14, 0, 0, 0}, {4, 0, 0, 12},
        {4, -5, 0, 12},  {4, 0.1f, 0, 0},    {6, 0, 1, 0},        {15, 0, 1, 0}, {21, 0, 1, 0},
        {6, 0, 0, 12},   {21, 0, 2, 12},     {15, -1, 1, 12},     {0, 0, 1, 12},
    };
    for (const Fall& f : abmessungen)
        EXPECT_EQ(abmessunggrenze(f.index, f.wert, core::einträgerkrantyp(f.krantyp)), f.meldung)
            << f.index << " " << f.wert << " krantyp " << f.krantyp;
    // Index 4 of the profile values may be 0, and a negative value there gives message 2. Index 0
    // must be above 0 and gives message 12 instead.
    EXPECT_EQ(hwertgrenze(4, 0), 0);
    EXPECT_EQ(hwertgrenze(4, -1), 2);
    EXPECT_EQ(hwertgrenze(0, 0), 12);
    EXPECT_EQ(hwertgrenze(9, 0.5f), 0);
    using S = Steifenspalte;
    // The position must lie strictly between 2 and 98, and the first length strictly above 1. The
    // second length may be 0, and a thickness of exactly 1 is accepted.
    const std::tuple<S, float, int16_t> steifen[] = {
        {S::Stort, 2, 2},    {S::Stort, 2.5f, 0},   {S::Stort, 98, 2},
        {S::StLang1, 1, 2},  {S::StLang1, 1.5f, 0}, {S::StLang2, 0, 0},
        {S::StLang2, -1, 2}, {S::StDick, 1, 0},     {S::StDick, 0.9f, 2},
    };
    for (const auto& [spalte, wert, meldung] : steifen)
        EXPECT_EQ(steifengrenze(spalte, wert), meldung) << static_cast<int>(spalte) << " " << wert;
}

// The effects depend on the field and the code together. Index 10 or 11 takes the rail out of the
// list for codes 12 and 115 but not for 52.
TEST(Feldpruefung, RailAndThroughThicknessEffects) {
    EXPECT_TRUE(abmessungfolgen(10, 60, 12).schieneAusListe);
    EXPECT_TRUE(abmessungfolgen(11, 50, 115).schieneAusListe);
    EXPECT_FALSE(abmessungfolgen(10, 60, 52).schieneAusListe);
    // For code 3 the bottom flange thickness decides, with 15 itself counting as thick enough and
    // 14.9 not. For code 12, further down, it is the top flange thickness.
    EXPECT_EQ(abmessungfolgen(3, 15, 3).zqualität, true);
    EXPECT_EQ(abmessungfolgen(3, 14.9f, 3).zqualität, false);
    const Abmessungsfolgen f = abmessungfolgen(0, 600, 55);
    EXPECT_FALSE(f.zqualität);
    EXPECT_TRUE(f.zqualitätzurücksetzen);
    EXPECT_EQ(abmessungfolgen(1, 20, 12).zqualität, true);
    EXPECT_FALSE(abmessungfolgen(1, 20, 213).zqualität);
    EXPECT_FALSE(abmessungfolgen(14, 20, 3).zqualität);
}

// The real engine on records of the page.
class Kastenlauftest : public ::testing::Test {
  protected:
    // Both directories must exist before a test starts, because the tests place the engine and old
    // result files there themselves.
    void SetUp() override {
        fs::create_directories(ordner.exefiles);
        fs::create_directories(ordner.pathben);
    }
    // Installs the program that a run will start: without a script the real engine, otherwise a
    // shell script under the same name. In a script, $1 is the path of the record and $2 that of
    // the result.
    void motor(const std::string& skript = "") {
        const fs::path m = ordner.exefiles / "TORVELCALC";
        if (skript.empty()) {
            fs::copy_file(TORVELCALC_PROGRAMM, m);
        } else {
            // The engine's paths come with "?" for each blank.
            std::ofstream(m, std::ios::binary)
                << "#!/bin/sh\nset -- \"$(printf %s \"$1\" | tr '?' ' ')\" "
                   "\"$(printf %s \"$2\" | tr '?' ' ')\"\n"
                << skript << "\n";
            // A newly written file has no execute permission, so the script could not be started
            // without this.
            fs::permissions(m, fs::perms::owner_all);
        }
    }
    // Must stay above ordner, which is initialised from its path; members are initialised in the
    // order of their declaration.
    core::test::TempDir tmp;
    // The blanks in the second directory name make each run pass through the replacement of blanks
    // by "?" in the engine's arguments.
    common::Motorordner ordner{tmp.path() / "exefiles", tmp.path() / "ben mit blank"};
};

// Code 1: BO 420, TO 12, BU 500, TU 15, HS 800, TS 6, AS 380.
TEST_F(Kastenlauftest, BoxSectionValuesByHand) {
    motor();
    auto s = seite(0, 1, {"420", "12", "500", "15", "800", "6", "0", "380", "6", "2000"});
    s.Abmessung[14] = "0";
    const Kastenlauf l = kastenlauf(s, ordner, texte, meldung);
    ASSERT_TRUE(l.gerechnet);
    EXPECT_TRUE(l.meldungen.empty());
    const float a = 420 * 12 + 500 * 15 + 2 * 800 * 6;  // 22140 mm²
    EXPECT_NEAR(l.werte.A, a, 0.5);
    // Centroid above the bottom flange's mid-plane: moments of the plates about it.
    const float z = (420 * 12 * (7.5f + 800 + 6) + 2 * 800 * 6 * (7.5f + 400)) / a;
    // By the numbers, the top flange lies at 813.5 and the webs at 407.5, which gives 8012040 /
    // 22140, about 361.9 mm.
    EXPECT_NEAR(l.werte.zs, z, 0.05);
    // The record file stays after a successful run and ends each line, the last one included, with
    // "\r\n". The final 0 is the stiffener count.
    EXPECT_EQ(bytesOf(ordner.pathben / "Übergabe0.dat"),
              "1\r\n0\r\n420\r\n12\r\n500\r\n15\r\n800\r\n6\r\n380\r\n0\r\n");
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe2.dat"));
}

// One page for each kind of record: plain box, box on a profile, half profile, and two cells
// without and with a profile. The area is only checked to be positive; what counts is that the
// engine accepts the order of the lines.
TEST_F(Kastenlauftest, EveryFamilyRunsThroughTheEngine) {
    motor();
    std::vector<Querschnittseingaben> fälle;
    fälle.push_back(seite(0, 5, {"600", "12", "560", "15", "1000", "6", "0", "500", "8", "2000"}));
    fälle.push_back(seite(0, 13, {}));
    fälle.back() = seite(0, 52, {"600", "12", "", "", "1000", "6", "0", "240", "8", "2000"});
    hprofil(fälle.back());
    auto s = seite(1, 115, {"600", "12", "560", "15", "1000", "8", "0", "400", "8", "2000"});
    s.Abmessung[15] = "20";
    s.Abmessung[20] = "6";
    hprofil(s);
    fälle.push_back(s);
    s = seite(1, 213, {"800", "12", "760", "15", "1200", "8", "0", "600", "8", "2000", "60", "50"});
    for (auto [i, w] : {std::pair{15, "20"}, {16, "40"}, {17, "30"}, {19, "500"}, {20, "6"}})
        s.Abmessung[static_cast<std::size_t>(i)] = w;
    fälle.push_back(s);
    s.qtyp = 225;
    hprofil(s);
    // The page was built for code 213, which shows stiffeners 1 and 2. Changing the code does not
    // move the flags, so they are set again for 225, which shows 1 to 4.
    for (std::size_t r = 0; r < 5; ++r) s.steifen[r].sichtbar = steifenzeilen(225)[r];
    fälle.push_back(s);
    for (auto& f : fälle) {
        // The pages of the other crane type need no angle here, as the calculation writes 0 into
        // that field itself.
        if (f.krantyp == core::Krantyp::einträgerUntergurtkatze) f.Abmessung[14] = "0";
        const Kastenlauf l = kastenlauf(f, ordner, texte, meldung);
        EXPECT_TRUE(l.gerechnet) << f.qtyp.wert() << " " << l.problemliste;
        EXPECT_EQ(l.werte.code, f.qtyp.wert());
        EXPECT_GT(l.werte.A, 0);
    }
}

// The script would create the file "gestartet" if it ran. The refusal has to remove the old
// record, so that it cannot pass for the current one, but must leave the old result alone.
TEST_F(Kastenlauftest, RefusedRunRemovesTheOldRecordAndStartsNothing) {
    motor("touch gestartet");
    std::ofstream(ordner.pathben / "Übergabe0.dat") << "alt";
    std::ofstream(ordner.pathben / "Übergabe1.dat") << "alt";
    auto s = seite(0, 1, {"420", "", "500", "15", "800", "6", "0", "380"});
    s.Abmessung[14] = "0";
    const Kastenlauf l = kastenlauf(s, ordner, texte, meldung);
    EXPECT_FALSE(l.gerechnet);
    // Empty fields give the number 0 here, and the text to show is in the list.
    EXPECT_EQ(l.meldungen, (std::vector<int16_t>{0}));
    EXPECT_EQ(l.problemliste, "M16\r\nObergurtdicke");
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe0.dat"));
    EXPECT_TRUE(fs::exists(ordner.pathben / "Übergabe1.dat"));
    EXPECT_FALSE(fs::exists(ordner.exefiles / "gestartet"));
}

// Stand-ins for the engine: each failure gives its message and no computed section.
TEST_F(Kastenlauftest, EngineFailures) {
    struct Fall {
        const char* name;
        const char* skript;  // empty: no engine program
        int16_t meldung;
        bool altesergebnis;
    };
    const Fall fälle[] = {
        {"no program", nullptr, 17, false},
        {"error", "printf 'Fehler\\r\\n' > \"$2\"; rm \"$1\"", 17, false},
        {"no output beside an old one", "rm \"$1\"", 62, true},
        {"short output", "printf '1\\r\\n0\\r\\n22140\\r\\n' > \"$2\"; rm \"$1\"", 17, false},
        {"crash", "exit 3", 17, false},
    };
    for (const Fall& f : fälle) {
        // Clears the script of the previous case, so that the case without a program really finds
        // none.
        fs::remove(ordner.exefiles / "TORVELCALC");
        // A null pointer must not be turned into a string, and an empty string would install the
        // real engine instead of none.
        if (f.skript) motor(f.skript);
        // The old result must not be taken for a new one: the engine ends without writing
        // anything, and the run has to answer with message 62.
        if (f.altesergebnis) std::ofstream(ordner.pathben / "Übergabe1.dat") << "1\r\n";
        auto s = seite(0, 1, {"420", "12", "500", "15", "800", "6", "0", "380"});
        s.Abmessung[14] = "0";
        const auto anfang = std::chrono::steady_clock::now();
        const Kastenlauf l = kastenlauf(s, ordner, texte, meldung);
        // An engine that has ended, or was never there, must be noticed at once; a run that waited
        // out its time limit would take about three seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(2)) << f.name;
        EXPECT_FALSE(l.gerechnet) << f.name;
        EXPECT_EQ(l.meldungen, (std::vector<int16_t>{f.meldung})) << f.name;
        EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe2.dat")) << f.name;
    }
}

TEST_F(Kastenlauftest, HungEngineIsEndedAfterThreeSeconds) {
    // With exec the shell becomes the sleeping process itself, so ending the engine leaves no
    // child behind.
    motor("touch \"$(dirname \"$1\")/läuft\"; exec sleep 30");
    auto s = seite(0, 1, {"420", "12", "500", "15", "800", "6", "0", "380"});
    s.Abmessung[14] = "0";
    const auto anfang = std::chrono::steady_clock::now();
    const Kastenlauf l = kastenlauf(s, ordner, texte, meldung);
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    // The lower bound shows that the run really waits for its limit, with a little room for timer
    // inaccuracy; the upper one leaves time for a loaded machine.
    EXPECT_GE(dauer, std::chrono::milliseconds(2900));
    EXPECT_LT(dauer, std::chrono::seconds(6));
    EXPECT_EQ(l.meldungen, (std::vector<int16_t>{17}));
    EXPECT_TRUE(l.ansichtsfokus);
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe2.dat"));
}

}  // namespace
}  // namespace torvel::solo

namespace torvel::solo {
namespace {

Querschnittseingaben heb300() {
    Querschnittseingaben s;
    test::standardbeschriftung(s);
    s.qtyp = 102;
    // The first five values are the upper profile and the last five the lower one, starting at
    // index 7. The two in between stay empty.
    s.hwert = {"300", "300", "11", "19", "27", "", "", "27", "200", "200", "9", "15"};
    s.QuMatCombo[2] = s.QuMatCombo[3] = "S235JR , EN 10025-2";
    return s;
}

// Names reported for a missing material: the first for the upper profile, the second for the lower
// one.
const std::array<std::string, 2> werkstofflabel{"Material", "UG"};

// With the lower profile the code changes from 102 to 110 and five more lines follow. The comma
// becomes a point, but "27.0" keeps its zero, unlike the texts shortened by zahltextkürzen.
TEST(Hprofilsatz, SevenLinesOrTwelveWithTheLowerProfile) {
    auto s = heb300();
    s.hwert[4] = "27,0";
    EXPECT_EQ(hprofilsatz(s, false, werkstofflabel).satz,
              (Zeilen{"102", "0", "300", "300", "11", "19", "27.0"}));
    // An empty value of the lower profile is written as 0, whereas an empty one of the upper
    // profile, as below, refuses the record and names the field.
    s.hwert[9] = "";
    EXPECT_EQ(hprofilsatz(s, true, werkstofflabel).satz,
              (Zeilen{"110", "0", "300", "300", "11", "19", "27.0", "27", "200", "0", "9", "15"}));
    s.hwert[3] = "";
    Hprofilsatz h = hprofilsatz(s, false, werkstofflabel);
    EXPECT_EQ(h.meldung, 21);
    EXPECT_EQ(h.name, "T =");
    EXPECT_TRUE(h.satz.empty());
    s = heb300();
    // The material of the lower profile is demanded only when that profile is part of the section.
    s.QuMatCombo[3].clear();
    EXPECT_TRUE(hprofilsatz(s, false, werkstofflabel).meldung == 0);
    h = hprofilsatz(s, true, werkstofflabel);
    EXPECT_EQ(h.name, "UG");
}

// HEB 300: A 149.1 cm², IY 25170 cm⁴ as the tables give them.
TEST_F(Kastenlauftest, RolledProfileThroughTheEngine) {
    motor();
    const Kastenlauf l = hprofillauf(heb300(), false, werkstofflabel, ordner);
    ASSERT_TRUE(l.gerechnet);
    EXPECT_EQ(l.werte.code, 102);
    // The table values are converted to mm: 149.1 cm² are 14910 mm² and 25170 cm⁴ are 2.517e8 mm⁴.
    // Half a percent of tolerance leaves about 75 mm² on the area.
    EXPECT_NEAR(l.werte.A, 14910, 14910 * 0.005);
    EXPECT_NEAR(l.werte.IY, 2.517e8, 2.517e8 * 0.005);
    EXPECT_EQ(bytesOf(ordner.pathben / "Übergabe0.dat"),
              "102\r\n0\r\n300\r\n300\r\n11\r\n19\r\n27\r\n");
    const Kastenlauf u = hprofillauf(heb300(), true, werkstofflabel, ordner);
    ASSERT_TRUE(u.gerechnet);
    EXPECT_EQ(u.werte.code, 110);
    EXPECT_GT(u.werte.A, 0);
}

// Rolled profiles get five seconds where the box sections get three, so the two limits need
// separate tests.
TEST_F(Kastenlauftest, HungEngineOnARolledProfileIsEndedAfterFiveSeconds) {
    // exec keeps the process number of the shell, so the number written to the file is that of the
    // sleeping process.
    motor("echo $$ > \"$(dirname \"$1\")/pid\"; exec sleep 30");
    const auto anfang = std::chrono::steady_clock::now();
    const Kastenlauf l = hprofillauf(heb300(), false, werkstofflabel, ordner);
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    EXPECT_GE(dauer, std::chrono::milliseconds(4900));
    EXPECT_LT(dauer, std::chrono::seconds(8));
    EXPECT_EQ(l.meldungen, (std::vector<int16_t>{17}));
    EXPECT_FALSE(fs::exists(ordner.pathben / "Übergabe2.dat"));
    // Fault mended: the engine past its limit no longer runs.
    std::ifstream pid(ordner.pathben / "pid");
    pid_t prozess = 0;
    // Stops the test if no number could be read, since kill with 0 would address the test's own
    // process group.
    ASSERT_TRUE(pid >> prozess);
    // Signal 0 sends nothing and only asks whether the process exists. A process that has ended
    // but was not waited for still counts as existing, so the run must also collect it.
    EXPECT_NE(::kill(prozess, 0), 0);
}

}  // namespace
}  // namespace torvel::solo
