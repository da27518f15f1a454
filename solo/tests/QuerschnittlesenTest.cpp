/*
 * Checks that a section written to a project's Girder file can be read back into the page's
 * inputs. Three tests fill an input set, have the engine program compute it, write the file and
 * read it into an empty set, so calculation, writer and reader must agree with each other. The
 * last test writes the file's text by hand and calls the reader alone, which also covers damaged
 * and absent files. The fixture gives each test its own temporary folders, and within the last
 * test each new text replaces the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/tests/TempDir.h"
#include "solo/pages/Querschnittlesen.h"
#include "solo/tests/Querschnittsbeschriftung.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// Stands in for the message texts: number 17 gives "M17", so a reported problem can be traced to
// its number.
std::string meldung(int16_t n) { return "M" + std::to_string(n); }

class Querschnittlesentest : public ::testing::Test {
  protected:
    // The folders come first, because copy_file does not create the parent of its target.
    void SetUp() override {
        fs::create_directories(ordner.exefiles);
        fs::create_directories(pathakt);
        fs::copy_file(TORVELCALC_PROGRAMM, ordner.exefiles / "TORVELCALC");
    }
    // The section computed and accepted as the page does it, then read back into a fresh page.
    Querschnittsinhalt rundlauf(Querschnittseingaben& s, Querschnittseingaben& gelesen) {
        const Kastenlauf l = kastenlauf(s, ordner, texte, meldung);
        // EXPECT and not ASSERT, since ASSERT needs a function returning void. A failed run is
        // recorded here and the steps below still follow, so the first failure reported is the one
        // to look at.
        EXPECT_TRUE(l.gerechnet) << l.problemliste;
        const Girderschreiben g = girderschreiben(pathakt, ordner.pathben, texte, s);
        EXPECT_EQ(g.stand, Girderschreiben::Stand::geschrieben);
        // The fresh inputs get captions and a girder name unlike the one in the file; a test that
        // finds "HT 600" afterwards knows it was read.
        test::standardbeschriftung(gelesen);
        gelesen.Trägername = "Brückenträger";
        return querschnittlesen(pathakt / "Girder", gelesen, "18.12.2026");
    }
    // Binary mode keeps each \r\n as given. The stream is a temporary that closes at the end of
    // the statement, so the text is complete on disk before a reader opens it.
    void schreiben(const std::string& text) {
        std::ofstream(pathakt / "Girder", std::ios::binary) << text;
    }
    // Declared before the members below because their initialisers call tmp.path(); members are
    // built in order of declaration.
    core::test::TempDir tmp;
    common::Motorordner ordner{tmp.path() / "exefiles", tmp.path() / "ben"};
    fs::path pathakt = tmp.path() / "projekt";
};

// Base inputs that the tests change afterwards. The stiffener rows depend on qtyp, so pass the
// final code here instead of setting it later.
Querschnittseingaben kasten(int16_t krantyp, int16_t qtyp) {
    Querschnittseingaben s;
    test::standardbeschriftung(s);
    s.krantyp = core::einträgerkrantyp(krantyp);
    s.qtyp = qtyp;
    const char* werte[] = {"600", "12",   "560", "15", "1000", "6", "0", "300",
                           "8",   "2000", "",    "",   "4",    "5", "0", "50"};
    // Fills entries 0 to 15 only; 10 and 11, the rail's height and width, stay empty. Entries from
    // 16 on are set one by one where a section needs them.
    for (std::size_t i = 0; i < 16; ++i) s.Abmessung[i] = werte[i];
    s.Abmessung[21] = "235";
    s.QuMatCombo = {"S355J2 , EN 10025-2", "S235JR , EN 10025-2", "", "", "", "", ""};
    s.ComboUG = "Z35/Z25 (EN10164)";
    s.GammasmUG = "1.0";
    s.Trägername = "HT 600";
    s.bearbeiter = "Meier, Anna";
    s.datum = "18.12.2026";
    const auto zeilen = steifenzeilen(qtyp);
    for (std::size_t r = 0; r < 5; ++r) {
        // The first four rows get 80, 60, 40 and 20, the fifth 50, so a row read back into the
        // wrong place shows. The last field takes over whether this code has the row.
        s.steifen[r] = {r == 4 ? "50" : std::to_string(80 - 20 * r), "100", "0", "10", zeilen[r]};
        s.Steifendatensichtbar = s.Steifendatensichtbar || zeilen[r];
    }
    return s;
}

TEST_F(Querschnittlesentest, BoxSectionComesBackAsTyped) {
    auto s = kasten(0, 5);
    // A decimal comma and a trailing zero on purpose: the value passes through the file as a
    // number and returns as "12.5", unlike the others, which return as typed.
    s.Abmessung[1] = "12,50";
    s.v2025 = true;
    s.Abmessung[21] = "355";
    s.doppelkehlnaht = true;
    Querschnittseingaben g;
    const Querschnittsinhalt i = rundlauf(s, g);
    ASSERT_EQ(i.stand, Querschnittsinhalt::Stand::gelesen);
    EXPECT_EQ(g.qtyp.wert(), 5);
    for (std::size_t k : {0, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 15})
        EXPECT_EQ(g.Abmessung[k], s.Abmessung[k]) << k;
    EXPECT_EQ(g.Abmessung[1], "12.5");
    EXPECT_EQ(g.Abmessung[21], "355");  // stored after -1 with the 2025 edition
    EXPECT_TRUE(g.doppelkehlnaht);
    for (std::size_t r : {0, 2, 4}) {
        EXPECT_EQ(g.steifen[r].Stort, s.steifen[r].Stort);
        EXPECT_EQ(g.steifen[r].StDick, "10");
    }
    // Row 1 was filled with "60" but does not belong to code 5, so it must come back empty.
    EXPECT_TRUE(g.steifen[1].Stort.empty());
    EXPECT_EQ(g.QuMatCombo[0], s.QuMatCombo[0]);
    EXPECT_EQ(g.Trägername, "HT 600");
    EXPECT_EQ(i.namebearbeiter, "Meier, Anna");
    EXPECT_EQ(i.Datum, "18.12.2026");
    EXPECT_EQ(i.zqualität, true);  // bottom flange 15
    EXPECT_FALSE(i.ergebniszeilen.empty());
    EXPECT_EQ(feldzahl(i.ergebniszeilen.front()), 5);
    EXPECT_EQ(schienenhinweis(g, i.qudatum), 0);
}

// A catalogue rail is stored as its height and negated width: A45 comes back as the list's rail.
TEST_F(Querschnittlesentest, AngleTrolleyBoxWithCatalogueRail) {
    auto s = kasten(1, 12);
    s.Abmessung[14] = "0";
    s.Abmessung[18] = "40";
    s.Abmessung[20] = "8";
    s.ASchiene = "A45";
    s.QuMatCombo[4] = s.QuMatCombo[5] = "S235JR , EN 10025-2";
    Querschnittseingaben g;
    const Querschnittsinhalt i = rundlauf(s, g);
    ASSERT_EQ(i.stand, Querschnittsinhalt::Stand::gelesen);
    EXPECT_EQ(g.ASchiene, "A45");
    // The reader must turn the stored size into the list name alone and leave no numbers in the
    // boxes for a flat rail.
    EXPECT_TRUE(g.Abmessung[10].empty());
    EXPECT_TRUE(g.Abmessung[11].empty());
    EXPECT_EQ(g.Abmessung[20], "8");
    EXPECT_EQ(g.Abmessung[18], "40");
    EXPECT_EQ(g.Abmessung[15], "50");
    EXPECT_EQ(g.QuMatCombo[5], "S235JR , EN 10025-2");
    EXPECT_EQ(g.steifen[0].Stort, "80");
}

TEST_F(Querschnittlesentest, TwoCellSectionWithProfile) {
    auto s = kasten(1, 225);
    s.Abmessung[0] = "800";
    s.Abmessung[2] = "760";
    s.Abmessung[7] = "600";
    s.Abmessung[16] = "40";
    s.Abmessung[17] = "30";
    s.Abmessung[19] = "500";
    s.Abmessung[20] = "6";
    s.Combo1[2] = "HEB";
    s.Combo1[3] = "300";
    s.hwert = {"300", "300", "11", "19", "27"};
    s.QuMatCombo[4] = s.QuMatCombo[5] = s.QuMatCombo[6] = "S235JR , EN 10025-2";
    Querschnittseingaben g;
    const Querschnittsinhalt i = rundlauf(s, g);
    ASSERT_EQ(i.stand, Querschnittsinhalt::Stand::gelesen);
    EXPECT_EQ(g.Abmessung[19], "500");
    EXPECT_EQ(g.Abmessung[16], "40");
    EXPECT_EQ(g.hwert[4], "27");
    EXPECT_EQ(g.Combo1[3], "300");
    EXPECT_EQ(g.QuMatCombo[6], "S235JR , EN 10025-2");
    // Row 3 was given 80 - 20 · 3 = 20.
    EXPECT_EQ(g.steifen[3].Stort, "20");
}

// Hand-made files: the cases the writers of older versions left.
TEST_F(Querschnittlesentest, StoredFilesOfEveryKind) {
    Querschnittseingaben g;
    test::standardbeschriftung(g);
    g.Trägername = "Brückenträger";
    // A rolled profile with a lower part, no girder name before the date.
    schreiben(
        "110\r\n0\r\n300.0\r\n300\r\n11\r\n19\r\n27\r\n27\r\n200\r\n200\r\n9\r\n15\r\n"
        "\"HEB\"\r\n\"300\"\r\n\"HT\"\r\n\"HEB300\"\r\n\"S355\"\r\n1\r\n\"S235\"\r\n"
        "\"Muster??Hans\"\r\n\"01.02.2023\"\r\n110\r\n");
    // The record opens with code 110, and its first size, 300.0, returns as "300". The last of the
    // ten sizes, 15, lands in hwert[11], the lower part's flange thickness.
    Querschnittsinhalt i = querschnittlesen(pathakt / "Girder", g, "18.12.2026");
    ASSERT_EQ(i.stand, Querschnittsinhalt::Stand::gelesen);
    EXPECT_TRUE(i.HUGCheck);
    EXPECT_EQ(g.hwert[0], "300");
    EXPECT_EQ(g.hwert[11], "15");
    EXPECT_EQ(g.Combo1[1], "300");
    EXPECT_EQ(g.Typ, "HEB300");
    EXPECT_EQ(g.QuMatCombo[3], "S235");
    EXPECT_TRUE(g.CheckParallelflansch);
    EXPECT_EQ(g.Trägername, "HT");  // the rolled block holds the name
    // The two question marks in the stored name are read as a comma.
    EXPECT_EQ(i.namebearbeiter, "Muster,Hans");
    EXPECT_EQ(i.qudatum, "01.02.2023");

    // Code 12 stored before 15 June 2023 with an effective weld: 260 with the rail acting, 261
    // without; after that date none.
    for (const auto& [mittragend, datum, hinweis] :
         {std::tuple{1, "01.02.2023", 260}, {0, "01.02.2023", 261}, {0, "16.06.2023", 0}}) {
        std::string t = "12\r\n0\r\n600\r\n12\r\n560\r\n15\r\n1000\r\n6\r\n300\r\n8\r\n" +
                        std::to_string(mittragend) + "\r\n";
        // The two rail lines exist only after flag 1. With flag 0 they would shift every later
        // value by two lines.
        if (mittragend) t += "50\r\n60\r\n";
        t +=
            "2\r\n0\r\n50\r\n2000\r\n8\r\n4\r\n5\r\n5\r\n0\r\n0\r\n\"S355\"\r\n\"S355\"\r\n"
            "\"S355\"\r\n\"S355\"\r\n0\r\n0\r\n\"Z15 (EN10164)\"\r\n\"1.16\"\r\n30\r\n\"Meier\"\r\n"
            "\"HT\"\r\n\"" +
            std::string(datum) + "\"\r\n12\r\n";
        schreiben(t);
        // Emptied for each round, so that no value left by the round before can satisfy a check.
        g = {};
        i = querschnittlesen(pathakt / "Girder", g, "18.12.2026");
        ASSERT_EQ(i.stand, Querschnittsinhalt::Stand::gelesen) << datum;
        EXPECT_EQ(g.Abmessung[6], "5");
        EXPECT_EQ(g.Abmessung[20], "8");
        EXPECT_EQ(i.zqualität, false);  // top flange 12 governs
        // The record holds "1.16", so this value is not simply copied from the file.
        EXPECT_EQ(g.GammasmUG, "1.0");
        EXPECT_EQ(schienenhinweis(g, i.qudatum), hinweis) << datum;
    }
    // Only the code changes, the other inputs stay from the last round. Code 213 gives the hint
    // even with a date for which code 12 gave none.
    g.qtyp = 213;
    EXPECT_EQ(schienenhinweis(g, "18.12.2026"), 260);

    // Cut short and not a number: reported, what was read stays.
    schreiben("3\r\n0\r\n600\r\n12\r\n");
    g = {};
    EXPECT_EQ(querschnittlesen(pathakt / "Girder", g, "18.12.2026").stand,
              Querschnittsinhalt::Stand::beschädigt);
    // The record ends after its fourth line, yet the thickness read before the break is kept.
    EXPECT_EQ(g.Abmessung[1], "12");
    schreiben("drei\r\n");
    EXPECT_EQ(querschnittlesen(pathakt / "Girder", g, "18.12.2026").stand,
              Querschnittsinhalt::Stand::beschädigt);
    // No file of this name is ever made, and the reader must tell that apart from a damaged one.
    EXPECT_EQ(querschnittlesen(pathakt / "fehlt", g, "18.12.2026").stand,
              Querschnittsinhalt::Stand::fehlt);
}

}  // namespace
}  // namespace torvel::solo
