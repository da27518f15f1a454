/*
 * Checks the round trip of a girder section. Engine files are laid into `ben`, a filled-in page
 * goes with them through `trägerschreiben` into `Girder` under `akt`, and `trägerlesen` turns that
 * file back into values. The order is fixed: engine files first, then the writer, then the reader,
 * as each step takes its input from the one before. Areas and weights are compared with sums
 * worked from the plate sizes, file positions by line index counted from 0. Further tests cover
 * refused pages, cut engine outputs and mutated girder files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "duo/files/Traeger.h"
#include "duo/tests/Traegerfixture.h"
#include "project/tests/Dateitext.h"
#include "sectionengine/tests/Ausgabevarianten.h"

namespace fs = std::filesystem;
using namespace torvel::duo;
namespace core = torvel::core;
using torvel::core::test::TempDir;
using torvel::project::test::lies;
using torvel::project::test::schreibe;
using torvel::project::test::zeilen;
using torvel::project::test::zeilentext;
using namespace torvel::duo::test;

namespace {

// The build has to define TORVEL_SOURCE_DIR; the path leads into the source tree, so tests must
// not write below it.
const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
constexpr double kN = 7.85 * 9.81 / 1e6;  // kN/m per mm² of steel

// A project with the engine files of a real run of the order (diaphragm lines appended
// for the engine only, as the page does).
class Traeger : public ::testing::Test {
  protected:
    // Both folders must exist before a test writes its first engine file or girder file into them.
    void SetUp() override {
        fs::create_directories(ben);
        fs::create_directories(akt);
    }
    // A failed read is recorded but does not stop the test: the caller then goes on with default
    // values, so the first failure reported is the one to look at. Tests that preset values or
    // expect a failed read call `trägerlesen` themselves.
    Trägerwerte lese() const {
        Trägerwerte w;
        Trägerauftrag a{akt, texte, 1, core::Krantyp::zweiträger, 20000, 300, "17.12.2026"};
        EXPECT_TRUE(trägerlesen(a, w));
        return w;
    }
    // Takes the engine files from `ben` as they are at the moment of the call, so a test can
    // replace them and write again.
    Trägerschreiben schreibeträger(const Trägerseite& s) const {
        return trägerschreiben(akt / "Girder", ben, texte, s);
    }

    // Has to stay ahead of `ben` and `akt`: members are initialised in order of declaration, and
    // both paths are built from it.
    TempDir dir;
    fs::path ben = dir / "ben", akt = dir / "projekt";
};

// Code 12: BO 600 x 20, BU 500 x 16, webs 1000 x 10 and 8, diaphragm width 400, one
// stiffener; the rail flag and what follows it given.
std::string kasten12(const std::string& schiene) {
    // Ten fixed lines come first, so `schiene` starts at index 10. It is either the flag 1 with
    // three rail values or the flag 0 with the position alone. After it come the stiffener count
    // and the five values of the one stiffener.
    return "12\r\n0\r\n600\r\n20\r\n500\r\n16\r\n1000\r\n10\r\n400\r\n8\r\n" + schiene +
           "1\r\n1\r\n70\r\n80\r\n60\r\n8\r\n";
}

}  // namespace

TEST_F(Traeger, PlatedCode12WithCoActingRailFromARealRun) {
    engineergebnis(ben, kasten12("1\r\n50\r\n30\r\n1\r\n"), "25\r\n3000\r\n");
    Trägerseite s = beispielseite(12);
    // The page holds the height in field 10 and the width in field 11, while the order above names
    // the 50 before the 30.
    s.Abmessung[10] = "30";
    s.Abmessung[11] = "50";
    s.Schienemittragend = true;
    s.ogurtnaht = {false, true};
    const Trägerschreiben e = schreibeträger(s);
    EXPECT_EQ(e.stand, Trägerschreiben::Stand::geschrieben);
    EXPECT_TRUE(e.meldungen.empty());

    const auto datei = zeilen(lies(akt / "Girder"));
    // The three rail values stay; the page's fields follow the stiffener.
    EXPECT_EQ(std::vector<std::string>(datei.begin() + 10, datei.begin() + 14),
              (std::vector<std::string>{"1", "50", "30", "1"}));
    // The order takes up 20 lines (0 to 19), so the page's fields begin here with field 8; field
    // 16 is then at 28 and field 21 at 33.
    EXPECT_EQ(datei[20], "8");
    EXPECT_EQ(datei[28], "4.5");
    EXPECT_EQ(datei[33], "100");
    // The yield strength is stored with a minus sign. The reader takes its magnitude, which gives
    // the weld strength 355 / 1.1 checked below.
    EXPECT_EQ(datei[34], "-355");
    EXPECT_EQ(datei[37], "\"Meier?? Hans\"");

    const Trägerwerte w = lese();
    EXPECT_EQ(w.qtyp0.wert(), 12);
    // Flanges, webs, the stiffener's two legs and the co-acting rail.
    const double A = 600 * 20 + 500 * 16 + 1000 * (10 + 8) + (80 + 60) * 8 + 50 * 30;
    // 12000 + 8000 + 18000 + 1120 + 1500 = 40620 mm².
    EXPECT_NEAR(w.afx, A, 0.5);
    // Diaphragms 8 thick, 400 x 1000, every 3000 mm.
    EXPECT_NEAR(w.metergewicht, A * kN + 7.85 * 8 * 400 * 1000 / 3000 / 1e6 * 9.81, 1e-4);
    EXPECT_NEAR(w.schottgewicht, 7.85 * 8 * 400 * 1000 / 3000 / 1e6 * 9.81, 1e-6);
    // A co-acting rail is already part of the area and so of the weight per metre; a rail weight
    // here would count it twice.
    EXPECT_EQ(w.mgwsch, 0);
    EXPECT_FLOAT_EQ(w.Trägerhöhe, 20 + 16 + 1000);
    EXPECT_FLOAT_EQ(w.steg2dicke, 8);
    EXPECT_FLOAT_EQ(w.schottabstand, 3000);
    EXPECT_FLOAT_EQ(w.schho, 30);
    EXPECT_FLOAT_EQ(w.amassog0, 4);
    EXPECT_FLOAT_EQ(w.amassug, 5);
    EXPECT_FLOAT_EQ(w.zwbieg, 2000);
    EXPECT_FLOAT_EQ(w.amassog1, 4.5f);
    EXPECT_EQ(w.nahtabstand, "100");
    EXPECT_FLOAT_EQ(w.fybrnaht, 355 / 1.1f);
    EXPECT_EQ(w.ognaht0, 1);
    EXPECT_EQ(w.ognaht1, 0);
    EXPECT_EQ(w.werkstoff[3], "S355J2 , Nr3");
    EXPECT_EQ(w.qudatum, "17.12.2026");
    // The second index is the stiffener, counted from 1; the first runs through its five values in
    // the order of the file.
    EXPECT_EQ(
        (std::array<float, 5>{w.st0[1][1], w.st0[2][1], w.st0[3][1], w.st0[4][1], w.st0[5][1]}),
        (std::array<float, 5>{1, 70, 80, 60, 8}));
    EXPECT_GT(w.npu, 0);
    EXPECT_GT(w.zs, 0);
}

TEST_F(Traeger, PlatedCode12WithoutRailFlagDropsTheLonePositionAndWeighsTheRail) {
    engineergebnis(ben, kasten12("0\r\n1\r\n"), "25\r\n3000\r\n");
    const struct {
        std::string schiene, höhe, breite;
        double fläche;
    } fälle[] = {
        {"A55", "", "", 4050},  // the rail list's area
        {"A-Sch", "50", "60", 50 * 60},
    };
    // The page is built afresh for each rail, so that no field of the one before carries over.
    for (const auto& f : fälle) {
        Trägerseite s = beispielseite(12);
        s.ASchiene = f.schiene;
        s.Abmessung[10] = f.höhe;
        s.Abmessung[11] = f.breite;
        ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben) << f.schiene;
        const auto datei = zeilen(lies(akt / "Girder"));
        // The order has 18 lines here and loses the position, so the page's fields start at index
        // 17 instead of 18. This is why the rail fields 10 and 11 are looked for at 19 and 20
        // further down.
        EXPECT_EQ(datei[10], "0");
        EXPECT_EQ(datei[11], "1");  // the stiffener count, not the rail position
        const Trägerwerte w = lese();
        // A rail that does not co-act stays out of the area, 39120 mm², and shows up in `mgwsch`
        // alone: 3000 mm² for the 50 x 60 bar give 0.231 kN/m.
        EXPECT_NEAR(w.afx, 600 * 20 + 500 * 16 + 1000 * 18 + (80 + 60) * 8, 0.5);
        EXPECT_NEAR(w.mgwsch, f.fläche * kN, 1e-6) << f.schiene;
    }
    // The A55 from the list: height 65 and minus its size in the rail fields, 0.312 kN/m.
    Trägerseite s = beispielseite(12);
    s.ASchiene = "A55";
    schreibeträger(s);
    const auto datei = zeilen(lies(akt / "Girder"));
    EXPECT_EQ(datei[19], "65");
    EXPECT_EQ(datei[20], "-55");
    // The weight comes from the list's 4050 mm². Height times size, 65 x 55 = 3575 mm², would give
    // only 0.275.
    EXPECT_NEAR(lese().mgwsch, 0.312, 0.0005);
}

TEST_F(Traeger, TwoCellCode312AddsTheSecondCellsDiaphragms) {
    engineergebnis(
        ben,
        "312\r\n0\r\n600\r\n20\r\n500\r\n16\r\n1000\r\n10\r\n400\r\n8\r\n1\r\n50\r\n30\r\n"
        "1\r\n300\r\n15\r\n600\r\n8\r\n250\r\n1\r\n1\r\n70\r\n80\r\n60\r\n8\r\n",
        "25\r\n3000\r\n");
    Trägerseite s = beispielseite(312);
    s.Abmessung[10] = "30";
    s.Abmessung[11] = "50";
    s.Schienemittragend = true;
    ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben);
    const Trägerwerte w = lese();
    EXPECT_FLOAT_EQ(w.Hs3, 600);
    EXPECT_FLOAT_EQ(w.As3, 250);
    EXPECT_EQ(w.werkstoff[5], "S355J2 , Nr7");
    EXPECT_EQ(w.werkstoff[6], "S355J2 , Nr8");
    const double td = 8;
    // The area is taken from the result itself, so this checks only what the diaphragms add:
    // 0.0821 kN/m for the 400 x 1000 cell and 0.0308 for the 250 x 600 one, both 8 thick and 3000
    // apart.
    EXPECT_NEAR(
        w.metergewicht,
        w.afx * kN +
            (7.85 * td * 400 * 1000 / 3000 / 1e6 + 7.85 * td * 250 * 600 / 3000 / 1e6) * 9.81,
        1e-4);
    EXPECT_NEAR(w.schottgewicht,
                (7.85 * td * 400 * 1000 / 3000 / 1e6 + 7.85 * td * 250 * 600 / 3000 / 1e6) * 9.81,
                1e-6);
}

TEST_F(Traeger, RolledGirdersFromRealRuns) {
    // HEB 300: 2 x 300 x 19 + 262 x 11 + (4 - pi) x 27².
    const double heb300 = 2 * 300 * 19 + 262 * 11 + (4 - M_PI) * 27 * 27;
    // An area of 0 means that no hand value exists, and a `mgwsch` of -1 that the reader has to
    // leave the preset alone. The 103 row has rail height 30 but still expects the 4050 mm² of the
    // list, as the size -55 decides and not the height.
    const struct {
        int16_t code;
        std::string nachProfil;
        double fläche, mgwsch;
        float ugurtbreite, ugurtdicke;
        int16_t flanschneigung;
    } fälle[] = {
        {102, "0\r\n0\r\n", heb300, -1, 300, 19, 1},
        {103, "30\r\n-55\r\n", heb300, 4050 * kN, 300, 19, 0},
        // With a lower part whose flange is 200 x 15; its area is the engine's.
        {110, "21\r\n200\r\n200\r\n9\r\n15\r\n", 0, -1, 200, 15, 1},
    };
    for (const auto& f : fälle) {
        engineergebnis(
            ben,
            std::to_string(f.code) + "\r\n0\r\n300\r\n300\r\n11\r\n19\r\n27\r\n" + f.nachProfil,
            "");
        Trägerseite s = beispielseite(f.code);
        s.Combo1[0] = "HEB";
        s.Combo1[1] = "300";
        s.Typ = "HEB300";
        s.CheckParallelflansch = true;
        ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben) << f.code;
        Trägerwerte w;
        // The presets go in before the read, which is why `lese` is not used. The -1 has to come
        // back unchanged for 102 and 110, whereas a 0 could not be told from a rail weight of
        // nothing.
        w.mgwsch = -1;
        w.flanschneigung = 0;
        ASSERT_TRUE(
            trägerlesen({akt, texte, 1, core::Krantyp::zweiträger, 20000, 300, "17.12.2026"}, w))
            << f.code;
        if (f.fläche > 0) {
            EXPECT_NEAR(w.afx, f.fläche, 0.05) << f.code;
        }
        // Without a hand area the weight is held against the area just read, which still ties the
        // two together.
        EXPECT_NEAR(w.metergewicht, (f.fläche > 0 ? f.fläche : w.afx) * kN, 1e-5) << f.code;
        EXPECT_NEAR(w.mgwsch, f.mgwsch, 1e-6) << f.code;
        EXPECT_GT(w.afx, heb300 / 2);
        EXPECT_FLOAT_EQ(w.Trägerhöhe, 300);
        EXPECT_FLOAT_EQ(w.ugurtbreite, f.ugurtbreite) << f.code;
        EXPECT_FLOAT_EQ(w.ugurtdicke, f.ugurtdicke) << f.code;
        // What is left between the flanges: 262 for the plain HEB 300, 266 with the 15 mm lower
        // flange.
        EXPECT_FLOAT_EQ(w.steghöhe, 300 - 19 - f.ugurtdicke) << f.code;
        EXPECT_EQ(w.flanschneigung, f.flanschneigung) << f.code;
        EXPECT_EQ(w.npu, 6) << f.code;
        EXPECT_EQ(w.werkstoff[2], "S355J2 , Nr4") << f.code;
    }
}

// A rolled girder's file closes with the engine's items as they stand, whatever they hold,
// blanks removed and those too small to tell from rounding as 0; an empty output writes nothing.
TEST_F(Traeger, RolledGirderTakesCutAndDamagedEngineOutputsAsTheyStand) {
    using torvel::section::test::Ausgabevariante;
    schreibe(ben / "Übergabe0.dat", "102\r\n0\r\n300\r\n300\r\n11\r\n19\r\n27\r\n0\r\n0\r\n");
    Trägerseite s = beispielseite(102);
    s.Combo1[0] = "HEB";
    s.Combo1[1] = "300";
    s.Typ = "HEB300";
    const auto ganz = torvel::section::test::gespeicherteAusgabe();
    for (const Ausgabevariante& v : torvel::section::test::ausgabevarianten(ganz)) {
        SCOPED_TRACE(v.name());
        // The file of the previous variant has to go, or the check that an empty output writes
        // nothing would find it.
        fs::remove(akt / "Girder");
        schreibe(ben / "Übergabe1.dat", zeilentext(v.zeilen));
        const Trägerschreiben e = schreibeträger(s);
        if (v.zeilen.empty()) {
            EXPECT_EQ(e.stand, Trägerschreiben::Stand::fehler);
            EXPECT_FALSE(fs::exists(akt / "Girder"));
            continue;
        }
        ASSERT_EQ(e.stand, Trägerschreiben::Stand::geschrieben);
        std::vector<std::string> erwartet;
        // Taken by copy, as the blanks are erased from it. `std::stod` throws on text that is no
        // number, so "Text" is tested first; a variant with any other word would need the same
        // exception here.
        for (std::string z : v.zeilen) {
            std::erase(z, ' ');
            const bool klein = z.empty() || (z != "Text" && std::fabs(std::stod(z)) < 1e-9);
            erwartet.push_back(klein ? "0" : z);
        }
        const auto datei = zeilen(lies(akt / "Girder"));
        // Keeps the subtraction below from reaching before the first line when the file is too
        // short.
        ASSERT_GE(datei.size(), erwartet.size());
        EXPECT_EQ(std::vector<std::string>(
                      datei.end() - static_cast<std::ptrdiff_t>(erwartet.size()), datei.end()),
                  erwartet);
    }
}

// A rolled girder's file opens with the engine order's bytes as they stand: line ends, a byte
// that is not UTF-8 and all; a last line without its end gets CR LF before the series.
TEST_F(Traeger, RolledGirderFileOpensWithTheOrderByteForByte) {
    const std::string lf = "102\n0\n300\n300\n11\n19\n27\n0\n0";
    const std::string crlf = "102\r\n0\r\n300\r\n300\r\n11\r\n19\r\n27\r\n0\r\n0 \xe4\r\n";
    const struct { std::string auftrag, kopf; } fälle[] = {{lf, lf + "\r\n"}, {crlf, crlf}};
    Trägerseite s = beispielseite(102);
    s.Combo1[0] = "HEB";
    schreibe(ben / "Übergabe1.dat", zeilentext(torvel::section::test::gespeicherteAusgabe()));
    for (const auto& f : fälle) {
        schreibe(ben / "Übergabe0.dat", f.auftrag);
        ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben);
        // The 7 bytes after the head are "HEB" in its quotes, 5, and CR LF, 2. The blank before
        // the odd byte in the second order has to survive, unlike blanks in the engine's results.
        EXPECT_EQ(lies(akt / "Girder").substr(0, f.kopf.size() + 7), f.kopf + "\"HEB\"\r\n");
    }
}

TEST_F(Traeger, WriterRefusesWithoutTouchingTheLastAcceptedSection) {
    engineergebnis(ben, kasten12("0\r\n1\r\n"), "25\r\n3000\r\n");
    Trägerseite s = beispielseite(12);
    s.ASchiene = "A55";
    ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben);
    const std::string angenommen = lies(akt / "Girder");

    Trägerseite leer = s;
    leer.Abmessung[13] = "";
    Trägerseite ohneFy = s;
    // The message names the field by the page's own number: index 19 is reported as Feld32, while
    // index 13 keeps its number.
    ohneFy.Abmessung[19] = "";
    Trägerseite ungerechnet = s;
    ungerechnet.querschnittgerechnet = false;
    const struct {
        Trägerseite seite;
        Trägerschreiben::Stand stand;
        std::vector<Meldung> meldungen;
    } fälle[] = {
        {leer, Trägerschreiben::Stand::verweigert, {{16, "Feld13"}}},
        {ohneFy, Trägerschreiben::Stand::verweigert, {{16, "Feld32"}}},
        {ungerechnet, Trägerschreiben::Stand::nichtgerechnet, {{18, ""}}},
    };
    for (const auto& f : fälle) {
        const Trägerschreiben e = schreibeträger(f.seite);
        EXPECT_EQ(e.stand, f.stand);
        EXPECT_EQ(e.meldungen, f.meldungen);
        EXPECT_EQ(lies(akt / "Girder"), angenommen);
    }
    // One entry means that the refused attempts left no second file beside the accepted one.
    EXPECT_EQ(std::distance(fs::directory_iterator(akt), fs::directory_iterator()), 1);

    // Both girders alike: the accept of girder 1 removes girder 2's own section, a refused
    // one does not.
    schreibe(akt / "Girder2", "12\r\n");
    // Starts from the page with the empty field 13, so the first write is refused. The refusal has
    // to be tried first, since the accepted write removes the file both checks look at.
    Trägerseite beide = leer;
    beide.beideQu = true;
    schreibeträger(beide);
    EXPECT_TRUE(fs::exists(akt / "Girder2"));
    beide.Abmessung[13] = "5";
    ASSERT_EQ(schreibeträger(beide).stand, Trägerschreiben::Stand::geschrieben);
    EXPECT_FALSE(fs::exists(akt / "Girder2"));

    // Below code 10 a missing field 8 is reported and written as 0; field 15 is not.
    schreibe(ben / "Übergabe0.dat",
             "4\r\n0\r\n600\r\n20\r\n500\r\n16\r\n1000\r\n10\r\n400\r\n0\r\n");
    // The order has ten lines, so field 8 is written at index 10 and field 15 at 17. Code 12
    // refuses a page for an empty field; here the file is written and only `vollständig` tells
    // that something was missing.
    Trägerseite klein = beispielseite(4);
    klein.Abmessung[8] = "";
    klein.Abmessung[15] = "";
    const Trägerschreiben e = schreibeträger(klein);
    EXPECT_EQ(e.stand, Trägerschreiben::Stand::geschrieben);
    EXPECT_FALSE(e.vollständig);
    EXPECT_EQ(e.meldungen, (std::vector<Meldung>{{16, "Feld8"}}));
    const auto datei = zeilen(lies(akt / "Girder"));
    EXPECT_EQ(datei[10], "0");
    EXPECT_EQ(datei[17], "0");
}

TEST_F(Traeger, WriterWritesTinyResultsAsZeroAndReaderTakesCode4AndItsYield) {
    schreibe(ben / "Übergabe0.dat",
             "4\r\n0\r\n600\r\n20\r\n500\r\n16\r\n1000\r\n10\r\n400\r\n0\r\n");
    // 25 values. The tenth, -500, is ZS, followed by PSI and, because of the minus sign, the shear
    // centre 3E-12 and 500. After five more values one row of seven remains, from -0.5 to 6, hence
    // one point with 6 at its end.
    schreibe(ben / "Übergabe1.dat",
             "4\r\n0\r\n20000\r\n1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n-500\r\n0\r\n3E-12\r\n500\r\n"
             "0\r\n0\r\n0\r\n0\r\n0\r\n-0.5\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    Trägerseite s = beispielseite(4);
    s.ComboUG = "UG";
    s.GammasmUG = "1.25";
    ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben);
    const auto datei = zeilen(lies(akt / "Girder"));
    // The last 14 lines are the engine values from 3E-12 on; -0.5 is the eighth of them.
    const std::vector<std::string> ende(datei.end() - 14, datei.end());
    EXPECT_EQ(ende.front(), "0");  // 3E-12
    EXPECT_EQ(ende[7], "-0.5");

    Trägerwerte w;
    ASSERT_TRUE(
        trägerlesen({akt, texte, 1, core::Krantyp::zweiträger, 20000, 300, "17.12.2026"}, w));
    // The slot in `werkstoff` is not the material's number: slot 1 holds Nr0 and slot 0 holds Nr1.
    EXPECT_EQ(w.werkstoff[1], "S355J2 , Nr0");
    EXPECT_EQ(w.werkstoff[0], "S355J2 , Nr1");
    EXPECT_FLOAT_EQ(w.fybrnaht, 355 / 1.1f);
    EXPECT_EQ(w.GammasmUG, "1.25");
    EXPECT_FLOAT_EQ(w.zs, 500);
    EXPECT_FLOAT_EQ(w.ysmp, 0);
    EXPECT_FLOAT_EQ(w.zsmp, 500);
    EXPECT_EQ(w.npu, 1);
    EXPECT_FLOAT_EQ(w.ehs[0][6], 6);

    // Without the yield line the weld strength is 235 / 1.1.
    s.V2025 = false;
    ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben);
    ASSERT_TRUE(
        trägerlesen({akt, texte, 1, core::Krantyp::zweiträger, 20000, 300, "17.12.2026"}, w));
    // `w` still held 355 / 1.1 from the read before, so the reader has to set the value even when
    // the line is absent.
    EXPECT_FLOAT_EQ(w.fybrnaht, 235 / 1.1f);
}

TEST_F(Traeger, APositiveZsMeansShearCentreAtTheCentroidAndADateThatIsNoneGivesToday) {
    engineergebnis(ben, kasten12("0\r\n1\r\n"), "25\r\n3000\r\n");
    Trägerseite s = beispielseite(12);
    s.ASchiene = "A55";
    s.heute = "kein Datum";
    ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben);
    const Trägerwerte gespeichert = lese();
    // The text in the file is no date, so the date handed to the reader is taken.
    EXPECT_EQ(gespeichert.qudatum, "17.12.2026");

    // zs is the tenth engine value, after the date line and the girder name; the engine
    // writes YM and ZM after it only when it is negative.
    auto datei = zeilen(lies(akt / "Girder"));
    const auto datum = std::find(datei.begin(), datei.end(), "\"kein Datum\"");
    ASSERT_NE(datum, datei.end());
    // Skips the date and the name, then nine values. The reference stays valid through the erase
    // below, which removes only lines behind it.
    std::string& zs = *(datum + 2 + 9);
    ASSERT_EQ(zs[0], '-');
    zs.erase(0, 1);
    // PSI follows ZS; the shear-centre pair after it is what a positive ZS leaves out.
    datei.erase(datum + 2 + 11, datum + 2 + 13);
    schreibe(akt / "Girder", zeilentext(datei));
    const Trägerwerte w = lese();
    EXPECT_FLOAT_EQ(w.zs, gespeichert.zs);
    EXPECT_FLOAT_EQ(w.apsi, gespeichert.apsi);
    EXPECT_FLOAT_EQ(w.ysmp, w.ys);
    EXPECT_FLOAT_EQ(w.zsmp, w.zs);
    // Equal rows show that the reader took no shear-centre pair; had it still read two values
    // there, every row would be shifted by two.
    EXPECT_EQ(w.ehs, gespeichert.ehs);
}

TEST_F(Traeger, MissingOrDamagedGirderFilesLeaveTheValuesOrReadWhatTheyCan) {
    Trägerwerte w;
    w.metergewicht = 42;
    EXPECT_FALSE(
        trägerlesen({akt, texte, 2, core::Krantyp::zweiträger, 20000, 300, "17.12.2026"}, w));
    // Girder 2 has no file. The preset 42 shows that a failed read leaves the values as they were.
    EXPECT_EQ(w.metergewicht, 42);

    engineergebnis(ben, kasten12("0\r\n1\r\n"), "25\r\n3000\r\n");
    Trägerseite s = beispielseite(12);
    s.ASchiene = "A55";
    ASSERT_EQ(schreibeträger(s).stand, Trägerschreiben::Stand::geschrieben);
    const std::string gut = lies(akt / "Girder");
    // The fixed seed gives the same damage on every run, so the round number in a failure message
    // is enough to find the case again.
    torvel::core::test::Mutator m(1804);
    for (int i = 0; i < 300; ++i) {
        // Each round damages the good file anew, so the damage does not pile up.
        schreibe(akt / "Girder", m.mutate(gut));
        Trägerwerte v;
        v.metergewicht = 42;
        // Either outcome is accepted, but each has its rule: a read that succeeds gives finite
        // weights, and one that fails has not touched the preset.
        if (trägerlesen({akt, texte, 1, core::Krantyp::zweiträger, 20000, 300, "17.12.2026"}, v))
            EXPECT_TRUE(std::isfinite(v.metergewicht) && std::isfinite(v.mgwsch)) << i;
        else
            EXPECT_EQ(v.metergewicht, 42) << i;
    }
}
