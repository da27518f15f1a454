#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Girderkopf.h"
#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "sectionengine/tests/Ausgabevarianten.h"
#include "sectionengine/tests/Engine.h"
#include "solo/files/Girder.h"
#include "solo/tests/Girderseiten.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::lies;
using project::test::schreibe;
using project::test::zeilen;
using project::test::zeilentext;
using test::walzseite;

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// Code 1: flanges 300 x 12, webs 800 x 6 upright, 280 between them.
const std::string kasten1 =
    zeilentext({"1", "0", "300", "12", "300", "12", "800", "6", "280", "0"});
// Code 11 of an angle trolley: flanges 400 x 15, webs 700 x 8 and 10, 250 between them, the rail
// not acting, no stiffener, secondary flange 50 %, diaphragms every 2000.
const std::string winkel11 = zeilentext(
    {"11", "0", "400", "15", "400", "15", "700", "8", "250", "10", "0", "2", "0", "50", "2000"});
const std::string ipe400 = zeilentext({"102", "0", "400", "180", "8.6", "13.5", "21"});
const std::string heb300 = zeilentext({"102", "0", "300", "300", "11", "19", "27"});
// HEB 300 on an IPE-like lower part RU 12, HU 200, BU 100, SU 5.6, TU 8.5.
const std::string heb300ug =
    zeilentext({"110", "0", "300", "300", "11", "19", "27", "12", "200", "100", "5.6", "8.5"});

// Type 0 box page: diaphragms 6 thick every 1500, welds 4 and 4,5, Shmass 100.
Girderseite kastenseite() {
    Girderseite s;
    s.krantyp = core::Krantyp::einträgerUntergurtkatze;
    s.qtyp = 1;
    s.Abmessung = {"300", "12", "300", "12", "800", "6", "0", "280", "6", "1500", "",
                   "",    "4",  "4,5", "0",  "100", "",  "",  "",    "",  "",     "235"};
    s.QuMatCombo = {"S355J2 , EN 10025-2", "S355J2+N", "", "", "", "", ""};
    s.doppelkehlnaht = true;
    s.ComboUG = "Z35/Z25 (EN10164)";
    s.GammasmUG = "1.0";
    s.Trägername = "HT 1";
    s.bearbeiter = "Meier, Hans";
    s.datum = "17.12.2026";
    return s;
}

Girderseite winkelseite() {
    Girderseite s = kastenseite();
    s.krantyp = core::Krantyp::einträgerWinkelkatze;
    s.qtyp = 11;
    s.Abmessung = {"400", "15", "400", "15", "700", "8", "3", "250", "8", "2000", "",
                   "",    "5",  "5",   "0",  "50",  "",  "",  "120", "",  "10",   "355"};
    s.Abmessung6sichtbar = false;
    s.ASchiene = "A55";
    s.QuMatCombo = {"S355 TU", "S355 TO", "", "", "S235 TS1", "S235 TS2", ""};
    s.doppelkehlnaht = false;
    s.ugurtnaht = true;
    s.GammasmUG = "1.1";
    return s;
}

// A project and a user work folder with the engine files of a real run.
class Girder : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(ben);
        fs::create_directories(akt);
    }
    // Übergabe0.dat and the engine's Übergabe1.dat of a run on it; the result's lines.
    std::vector<std::string> rechne(const std::string& übergabe0) {
        schreibe(ben / "Übergabe0.dat", übergabe0);
        auto ergebnis = section::test::engineLauf(übergabe0);
        EXPECT_GT(ergebnis.size(), 18u) << übergabe0;
        schreibe(ben / "Übergabe1.dat", zeilentext(ergebnis));
        return ergebnis;
    }
    Girderschreiben schreibegirder(const Girderseite& s) const {
        return girderschreiben(akt, ben, texte, s);
    }
    Trägerlesestand lese(Trägerdaten& d, int16_t krantyp, float span = 15000,
                         float ktrbreite = 200) const {
        return trägerlesen(
            {akt, texte, core::einträgerkrantyp(krantyp), span, ktrbreite, "18.12.2026"}, d);
    }
    std::vector<std::string> girderzeilen() const { return zeilen(lies(akt / "Girder")); }
    // The engine lines as the file holds them: the amount of a value below 1e-9 as 0.
    static std::vector<std::string> ergebniszeilen(const std::vector<std::string>& ergebnis) {
        std::vector<std::string> z;
        for (std::string zeile : ergebnis) {
            zeile.erase(0, zeile.find_first_not_of(' '));
            z.push_back(std::fabs(std::stod(zeile)) < 1e-9 ? "0" : zeile);
        }
        return z;
    }

    core::test::TempDir dir;
    fs::path ben = dir / "Anna Meier", akt = dir / "EPROJEKTE" / "Probe";
};

TEST_F(Girder, WeldedBoxOfTypeZeroFromARealRunByteExactAndReadBack) {
    const auto ergebnis = rechne(kasten1);
    const Girderschreiben e = schreibegirder(kastenseite());
    EXPECT_EQ(e.stand, Girderschreiben::Stand::geschrieben);
    // (300 - 280 - 2 x 6) x 8 = 64 < 300: the diaphragm leaves too little bottom flange.
    EXPECT_EQ(e.meldungen, (std::vector<Girdermeldung>{{22, -1}}));
    EXPECT_EQ(e.fertig5(), -1);

    // The first 13 result lines as the engine wrote them, zeros as 0: code, tan, A, AY, AZ,
    // IT, IY, IZ, ys, zs, angle, YM, ZM; then the five stiffener values.
    const std::string kopf =
        zeilentext({"0.10000000E+01", "0", "0.16800000E+05", "0.31894229E+04", "0.93825361E+04",
                    "0.67619808E+09", "0.16989056E+10", "0.25033920E+09", "0", "-0.40600000E+03",
                    "0", "0.12054819E-05", "0.40600012E+03", "0", "0", "0", "0", "0"});
    const std::vector<std::string> punkte = ergebniszeilen({ergebnis.begin() + 18, ergebnis.end()});
    EXPECT_EQ(lies(akt / "Girder"),
              kasten1 +
                  zeilentext({"6", "1500", "4", "4.5", "100", "\"S355J2 , EN 10025-2\"",
                              "\"S355J2+N\"", "1", "0", "\"Z35/Z25 (EN10164)\"", "\"1.0\"",
                              "Meier?? Hans", "HT 1", "17.12.2026"}) +
                  kopf + zeilentext(punkte));

    Trägerdaten d;
    ASSERT_EQ(lese(d, 0), Trägerlesestand::gelesen);
    EXPECT_EQ(d.qtyp0.wert(), 1);
    // L = 15000 - 200 = 14800; girder 16800 x 14800 x 7.85 / 1e6 = 1951.8 kg; 15000 / 1500 =
    // 10 diaphragms 7.85 x 10 x 6 x 280 x 800 / 1e6 = 105.504 kg; 2057.304 x 9.81 / 14800.
    EXPECT_NEAR(d.metergewicht, 1.36367, 5e-6);
    EXPECT_FLOAT_EQ(d.trägerhöhe, 800 + 12 + 12);
    EXPECT_FLOAT_EQ(d.zs, 406);
    EXPECT_FLOAT_EQ(d.ysmp, 0.12054819e-5f);
    EXPECT_FLOAT_EQ(d.zsmp, 406.00012f);
    EXPECT_FLOAT_EQ(d.ait, 0.67619808e9f);
    EXPECT_FLOAT_EQ(d.schottabstand, 1500);
    EXPECT_FLOAT_EQ(d.schottbreite, 280);
    EXPECT_FLOAT_EQ(d.amassog, 4);
    EXPECT_FLOAT_EQ(d.amassug, 4.5f);
    EXPECT_FLOAT_EQ(d.shmass, 100);
    EXPECT_EQ(d.werkstoff[0], "S355J2 , EN 10025-2");
    EXPECT_EQ(d.werkstoff[1], "S355J2+N");
    EXPECT_FLOAT_EQ(d.fybrnaht, 235);
    EXPECT_FLOAT_EQ(d.gammasmugwert, 1.0f);
    EXPECT_EQ(d.doppelkehlnaht, 1);
    EXPECT_EQ(d.ugurtnaht, 0);
    EXPECT_EQ(d.Trägername, "HT 1");
    EXPECT_EQ(d.qudatum, "17.12.2026");
    EXPECT_EQ(d.npu, 8);
    EXPECT_EQ(d.ehs.size(), 8u);
    EXPECT_FLOAT_EQ(d.ehs[0][4], std::stof(ergebnis[18 + 4]));

    // A suspension crane counts two diaphragms more: 12 x 10.5504 = 126.6048 kg,
    // (1951.8 + 126.6048) x 9.81 / 14800.
    Trägerdaten h;
    ASSERT_EQ(lese(h, 2), Trägerlesestand::gelesen);
    EXPECT_NEAR(h.metergewicht, 1.37766, 5e-6);
}

TEST_F(Girder, AngleTrolleyWithTheListRailA55FromARealRun) {
    const auto ergebnis = rechne(winkel11);
    const Girderschreiben e = schreibegirder(winkelseite());
    ASSERT_EQ(e.stand, Girderschreiben::Stand::geschrieben);
    EXPECT_TRUE(e.meldungen.empty());  // no proportion warning for angle trolleys
    // The hidden effective weld as 0, the rail A55 as its height 65 and its negated size,
    // the weld material 355 after the marker -1, Shmass last.
    EXPECT_EQ(lies(akt / "Girder"), winkel11 +
                                        zeilentext({"8",
                                                    "5",
                                                    "5",
                                                    "0",
                                                    "65",
                                                    "-55",
                                                    "\"S355 TU\"",
                                                    "\"S355 TO\"",
                                                    "\"S235 TS1\"",
                                                    "\"S235 TS2\"",
                                                    "-1",
                                                    "355",
                                                    "0",
                                                    "1",
                                                    "\"Z35/Z25 (EN10164)\"",
                                                    "\"1.1\"",
                                                    "120",
                                                    "Meier?? Hans",
                                                    "HT 1",
                                                    "17.12.2026"}) +
                                        zeilentext(ergebniszeilen(ergebnis)));

    // The rail lines by the rail list's choice: the flat rail as typed, a rail the list lacks
    // as two zeros.
    const struct {
        std::string schiene, hoch, breit, a, b;
    } schienen[] = {{"A-Sch", "30,5", "50", "30.5", "50"}, {"A999", "30", "50", "0", "0"}};
    const std::string mitA55 = lies(akt / "Girder");
    for (const auto& f : schienen) {
        Girderseite s = winkelseite();
        s.ASchiene = f.schiene;
        s.Abmessung[10] = f.hoch;
        s.Abmessung[11] = f.breit;
        ASSERT_EQ(schreibegirder(s).stand, Girderschreiben::Stand::geschrieben) << f.schiene;
        const auto datei = girderzeilen();
        EXPECT_EQ(datei[15 + 4], f.a) << f.schiene;
        EXPECT_EQ(datei[15 + 5], f.b) << f.schiene;
    }
    schreibe(akt / "Girder", mitA55);

    // The rail not acting, a rail of the list by its area, a flat rail by its dimensions.
    const struct {
        std::string höhe, breite;
        double fläche;
    } fälle[] = {{"65", "-55", 4050}, {"30", "50", 30 * 50}};
    for (const auto& f : fälle) {
        auto datei = girderzeilen();
        datei[15 + 4] = f.höhe;
        datei[15 + 5] = f.breite;
        schreibe(akt / "Girder", zeilentext(datei));
        Trägerdaten d;
        ASSERT_EQ(lese(d, 1), Trägerlesestand::gelesen) << f.breite;
        // A = 2 x 400 x 15 + 700 x (8 + 10) = 24600, L = 14800, 15000 / 2000 = 7.5 diaphragms
        // of 8 x 250 x 700: 7.85 x 7.5 x 8 x 250 x 700 / 1e6 = 82.425 kg.
        const double m = (24600 + f.fläche) * 14800 * 7.85 / 1e6 + 82.425;
        EXPECT_NEAR(d.metergewicht, m * 9.81 / 14800, 1e-6) << f.breite;
        EXPECT_FLOAT_EQ(d.trägerhöhe, 700 + 15 + 15 + std::stof(f.höhe)) << f.breite;
        EXPECT_FLOAT_EQ(d.schienenbreite, std::stof(f.breite));
        EXPECT_FLOAT_EQ(d.steg2höhe, 120);  // the Shmass once the height is taken
        EXPECT_FLOAT_EQ(d.steg2dicke, 10);
        EXPECT_EQ(d.schienemittragend, 0);
        EXPECT_FLOAT_EQ(d.schottabstand, 2000);
        EXPECT_FLOAT_EQ(d.shmass, 0);
        EXPECT_FLOAT_EQ(d.fybrnaht, 355);
        EXPECT_FLOAT_EQ(d.gammasmugwert, 1.1f);
        EXPECT_EQ((std::array{d.werkstoff[0], d.werkstoff[1], d.werkstoff[2], d.werkstoff[3]}),
                  (std::array<std::string, 4>{"S355 TO", "S355 TU", "S235 TS1", "S235 TS2"}));
        EXPECT_EQ(d.ugurtnaht, 1);
        EXPECT_EQ(d.doppelkehlnaht, 0);
    }
}

TEST_F(Girder, TwoCellAngleTrolleyGirderWithAnActingRail) {
    // Code 211: flanges 500 x 15, web 1 800 x 8, web 2 600 x 10, 300 apart; rail 50 x 30 acting,
    // second rail 60 x 40, no stiffener, diaphragms every 2500.
    const std::string zelle211 =
        zeilentext({"211", "0", "500", "15", "500", "15", "800", "8", "300", "10", "600", "1", "50",
                    "30", "60", "40", "0", "50", "2500"});
    const auto ergebnis = rechne(zelle211);
    Girderseite s = winkelseite();
    s.qtyp = 211;
    s.ASchiene = "A-Sch";
    s.Abmessung[10] = "30";
    s.Abmessung[11] = "50";
    ASSERT_EQ(schreibegirder(s).stand, Girderschreiben::Stand::geschrieben);
    // Above 200 neither the bottom-flange quality nor Shmass is stored.
    EXPECT_EQ(lies(akt / "Girder"),
              zelle211 +
                  zeilentext({"8", "5", "5", "0", "30", "50", "\"S355 TU\"", "\"S355 TO\"",
                              "\"S235 TS1\"", "\"S235 TS2\"", "-1", "355", "0", "1", "Meier?? Hans",
                              "HT 1", "17.12.2026"}) +
                  zeilentext(ergebniszeilen(ergebnis)));

    Trägerdaten d;
    ASSERT_EQ(lese(d, 1), Trägerlesestand::gelesen);
    // A = 2 x 500 x 15 + 800 x 8 + 600 x 10 + 50 x 30 + 60 x 40 = 31300 with the acting rail.
    EXPECT_NEAR(std::stod(ergebnis[2]), 31300, 0.5);
    // The acting rail adds nothing more; 15000 / 2500 = 6 diaphragms 8 x 300 x 600 (web 2):
    // 7.85 x 6 x 8 x 300 x 600 / 1e6 = 67.824 kg.
    EXPECT_NEAR(d.metergewicht, (31300.0 * 14800 * 7.85 / 1e6 + 67.824) * 9.81 / 14800, 1e-5);
    EXPECT_FLOAT_EQ(d.trägerhöhe, 600 + 15 + 15 + 30);
    EXPECT_FLOAT_EQ(d.steg2höhe, 600);
    EXPECT_FLOAT_EQ(d.steg2dicke, 10);
    EXPECT_EQ(d.schienemittragend, 1);
    EXPECT_FLOAT_EQ(d.schottabstand, 2500);
    EXPECT_FLOAT_EQ(d.gammasmugwert, 0.95f);
    EXPECT_FLOAT_EQ(d.fybrnaht, 355);
}

TEST_F(Girder, RolledProfilesFromRealRuns) {
    // Areas by hand: 2 B T + (H - 2 T) S + (4 - pi) R²; the metre weight A x 7.85 x 9.81 / 1e6.
    const double aipe = 2 * 180 * 13.5 + 373 * 8.6 + (4 - M_PI) * 21 * 21;  // 8446.4
    const double aheb = 2 * 300 * 19 + 262 * 11 + (4 - M_PI) * 27 * 27;     // 14907.8
    const struct {
        std::string übergabe0, serie;
        int16_t qtyp;
        double fläche, metergewicht;
        float ugurtbreite, ugurtdicke;
        std::string werkstoff1;
    } fälle[] = {
        {ipe400, "IPE", 102, aipe, 0.65044, 180, 13.5f, "S235JR"},
        {heb300, "HEB", 102, aheb, 1.14803, 300, 19, "S235JR"},
        {heb300ug, "HEB", 110, 0, 0, 100, 8.5f, "S355J2"},
    };
    for (const auto& f : fälle) {
        const auto ergebnis = rechne(f.übergabe0);
        Girderseite s = walzseite(f.qtyp);
        s.Combo1[0] = f.serie;
        s.Combo1[6] = "400";  // the IPE list's size
        ASSERT_EQ(schreibegirder(s).stand, Girderschreiben::Stand::geschrieben) << f.qtyp;
        const std::string name = f.serie == "IPE" ? "\"400\"" : "\"300\"";
        EXPECT_EQ(lies(akt / "Girder"),
                  f.übergabe0 + "\"" + f.serie + "\"\r\n" + name + "\r\n" +
                      zeilentext({"\"Walzträger\"", "\"HEB 300\"", "\"S235JR\"", "1"}) +
                      (f.qtyp == 110 ? zeilentext({"\"S355J2\""}) : "") +
                      zeilentext({"Meier", "Walzträger", "17.12.2026"}) +
                      zeilentext(ergebniszeilen(ergebnis)))
            << f.qtyp;

        Trägerdaten d;
        d.fybrnaht = 300;
        ASSERT_EQ(lese(d, 0), Trägerlesestand::gelesen) << f.qtyp;
        const float A = std::stof(ergebnis[2]);
        if (f.fläche > 0) {
            EXPECT_NEAR(A, f.fläche, 0.5) << f.qtyp;
            EXPECT_NEAR(d.metergewicht, f.metergewicht, 5e-6) << f.qtyp;
        }
        EXPECT_NEAR(d.metergewicht, A * 7.85 * 9.81 / 1e6, 1e-6) << f.qtyp;
        EXPECT_EQ(d.npu, 6) << f.qtyp;  // 110 holds seven points
        EXPECT_EQ(d.ehs.size(), f.qtyp == 110 ? 7u : 6u);
        EXPECT_FLOAT_EQ(d.ugurtbreite, f.ugurtbreite) << f.qtyp;
        EXPECT_FLOAT_EQ(d.ugurtdicke, f.ugurtdicke) << f.qtyp;
        EXPECT_FLOAT_EQ(d.steghöhe, d.trägerhöhe - d.ogurtdicke - f.ugurtdicke) << f.qtyp;
        EXPECT_EQ(d.werkstoff[0], "S235JR");
        EXPECT_EQ(d.werkstoff[1], f.werkstoff1) << f.qtyp;
        EXPECT_EQ(d.parallelflansch, 1);
        EXPECT_FLOAT_EQ(d.gammasmugwert, 1.0f);
        EXPECT_FLOAT_EQ(d.fybrnaht, 300);       // a rolled girder keeps the caller's
        EXPECT_EQ(d.Trägername, "Walzträger");  // the name stored, as for a welded girder
    }
}

TEST_F(Girder, BoxOnAHalfProfileWithAStiffener) {
    // Code 52: top flange 400 x 12, webs 700 x 6, 260 apart, on a HEB 300 (flange 300 x 19,
    // H 300, S 11, R 27); stiffener 1 at 30 % with legs 80 and 60, 8 thick.
    const std::string kasten52 = zeilentext({"52", "0", "400", "12", "300", "19", "700", "6", "260",
                                             "1", "1", "30", "80", "60", "8", "300", "11", "27"});
    const auto ergebnis = rechne(kasten52);
    Girderseite s = kastenseite();
    s.qtyp = 52;
    s.Combo1[2] = "HEB";
    s.Combo1[3] = "300";
    s.Abmessung[15] = "";  // not stored for a half profile
    const Girderschreiben e = schreibegirder(s);
    ASSERT_EQ(e.stand, Girderschreiben::Stand::geschrieben);
    EXPECT_TRUE(e.meldungen.empty());  // no proportion warning from 50 to 60
    EXPECT_EQ(lies(akt / "Girder"),
              kasten52 +
                  zeilentext({"6", "1500", "4", "4.5", "\"S355J2 , EN 10025-2\"", "\"S355J2+N\"",
                              "1", "0", "\"Z35/Z25 (EN10164)\"", "\"1.0\"", "\"HEB\"", "\"300\"",
                              "Meier?? Hans", "HT 1", "17.12.2026"}) +
                  zeilentext(ergebniszeilen(ergebnis)));

    Trägerdaten d;
    ASSERT_EQ(lese(d, 0), Trägerlesestand::gelesen);
    // The stiffener's row with the engine's stiffener value in its first place.
    EXPECT_EQ(d.st0[0], (std::array<float, 5>{std::stof(ergebnis[13]), 30, 80, 60, 8}));
    EXPECT_FLOAT_EQ(d.hprofilhöhe, 300);
    EXPECT_FLOAT_EQ(d.hprofilsteg, 11);
    // The profile replaces the bottom flange: 700 + 19 + 12 + 300 - 19.
    EXPECT_FLOAT_EQ(d.trägerhöhe, 1012);
    // 10 diaphragms 6 x 260 x 700 on L = 14800: 7.85 x 10 x 6 x 260 x 700 / 1e6 = 85.722 kg.
    const double A = std::stod(ergebnis[2]);
    EXPECT_NEAR(d.metergewicht, (A * 14800 * 7.85 / 1e6 + 85.722) * 9.81 / 14800, 1e-6);
}

TEST_F(Girder, ResultsBelowOneBillionthAreWrittenAsZero) {
    auto ergebnis = rechne(kasten1);
    // AY, AZ and IY replaced.
    const struct {
        std::string gelesen, geschrieben;
    } fälle[] = {{"1E-12", "0"}, {"-3.5", "-3.5"}, {"-0.9E-09", "0"}, {"0.2E-08", "0.2E-08"}};
    for (const auto& f : fälle) {
        ergebnis[3] = f.gelesen;
        schreibe(ben / "Übergabe1.dat", zeilentext(ergebnis));
        ASSERT_EQ(schreibegirder(kastenseite()).stand, Girderschreiben::Stand::geschrieben);
        EXPECT_EQ(girderzeilen()[24 + 3], f.geschrieben) << f.gelesen;
    }
}

TEST_F(Girder, EmptyOrZeroRequiredValuesAreReportedAndWrittenAsZero) {
    rechne(kasten1);
    const struct {
        int16_t krantyp;
        std::vector<std::pair<int, std::string>> eingaben;
        bool v2025;
        std::vector<Girdermeldung> meldungen;
    } fälle[] = {
        {0, {{8, ""}}, true, {{16, 8}}},
        {0, {{9, "0"}, {13, ""}}, true, {{16, 9}, {16, 13}}},
        {0, {{12, ""}, {15, "0"}}, true, {{16, 12}, {16, 15}}},
        {0, {{21, ""}}, true, {{16, 22}}},
        {0, {{21, ""}}, false, {}},
        {0, {{21, "0"}}, false, {{16, 22}}},
        {1, {{18, ""}}, true, {{16, 18}}},
        {1, {{9, ""}, {15, ""}}, true, {}},  // not stored for angle trolleys
    };
    for (const auto& f : fälle) {
        if (f.krantyp == 1) rechne(winkel11);
        Girderseite s = f.krantyp == 1 ? winkelseite() : kastenseite();
        s.v2025 = f.v2025;
        for (const auto& [i, text] : f.eingaben) s.Abmessung[static_cast<std::size_t>(i)] = text;
        const Girderschreiben e = schreibegirder(s);
        EXPECT_EQ(e.stand, Girderschreiben::Stand::geschrieben);
        std::vector<Girdermeldung> ohne22 = e.meldungen;
        std::erase_if(ohne22, [](const Girdermeldung& m) { return m.nummer == 22; });
        EXPECT_EQ(ohne22, f.meldungen) << f.eingaben.front().first;
        EXPECT_EQ(e.vollständig, f.meldungen.empty());
        EXPECT_EQ(e.fertig5(), f.meldungen.empty() ? -1 : 0);
    }
    // The empty diaphragm thickness stands as 0 in its line.
    Girderseite s = kastenseite();
    s.Abmessung[8] = "";
    rechne(kasten1);
    schreibegirder(s);
    EXPECT_EQ(girderzeilen()[10], "0");
}

TEST_F(Girder, WeldMaterialLinesByEdition) {
    rechne(kasten1);
    const struct {
        bool v2025;
        std::string fy;
        std::vector<std::string> zeilen;  // from the second material to the first weld box
        float fybrnaht;
    } fälle[] = {
        {true, "235", {"\"S355J2+N\"", "1"}, 235},
        {true, "355", {"\"S355J2+N\"", "-1", "355", "1"}, 355},
        {true, "460,5", {"\"S355J2+N\"", "-1", "460.5", "1"}, 460.5f},
        {false, "355", {"\"S355J2+N\"", "1"}, 235},
    };
    for (const auto& f : fälle) {
        Girderseite s = kastenseite();
        s.v2025 = f.v2025;
        s.Abmessung[21] = f.fy;
        ASSERT_EQ(schreibegirder(s).stand, Girderschreiben::Stand::geschrieben);
        const auto datei = girderzeilen();
        EXPECT_EQ(
            std::vector<std::string>(datei.begin() + 16, datei.begin() + 16 + f.zeilen.size()),
            f.zeilen)
            << f.fy;
        Trägerdaten d;
        ASSERT_EQ(lese(d, 0), Trägerlesestand::gelesen);
        EXPECT_FLOAT_EQ(d.fybrnaht, f.fybrnaht) << f.fy;
        EXPECT_EQ(d.doppelkehlnaht, 1);
        EXPECT_EQ(d.Trägername, "HT 1");
    }
}

// The engine's output of the page's section cut after every item and with every item
// damaged. Code and tangent may hold anything; every other item must be a number of single
// precision (a blank one is 0), the shear centre follows the negative centroid line, and the
// stress points end whole. An accepted output's items close the girder file.
TEST_F(Girder, CutAndDamagedEngineOutputs) {
    using section::test::Ausgabevariante;
    std::vector<std::string> ganz = rechne(kasten1);
    for (std::string& z : ganz) z.erase(0, z.find_first_not_of(' '));
    ASSERT_EQ(ganz.size(), 18u + 8 * 7);
    ASSERT_LT(std::stod(ganz[9]), 0);
    for (const Ausgabevariante& v : section::test::ausgabevarianten(ganz)) {
        SCOPED_TRACE(v.name());
        fs::remove(akt / "Girder");
        schreibe(ben / "Übergabe1.dat", zeilentext(v.zeilen));
        const std::size_t j = v.stelle;
        bool angenommen = true;
        if (v.art == Ausgabevariante::Art::gekürzt)
            angenommen = j >= 18 && (j - 18) % 7 == 0;
        else if (v.ersatz.empty())
            angenommen = j != 9;  // a centroid line of 0 brings no shear centre
        else if (v.ersatz != "-3")
            angenommen = j <= 1;
        const Girderschreiben e = schreibegirder(kastenseite());
        ASSERT_EQ(e.stand, angenommen ? Girderschreiben::Stand::geschrieben
                                      : Girderschreiben::Stand::übergabefehlt);
        if (!angenommen) {
            EXPECT_FALSE(fs::exists(akt / "Girder"));
            continue;
        }
        std::vector<std::string> erwartet;
        for (const std::string& z : v.zeilen)
            erwartet.push_back(std::fabs(core::girderfeldzahl(z).value_or(0)) < 1e-9f ? "0" : z);
        const auto datei = girderzeilen();
        ASSERT_GE(datei.size(), erwartet.size());
        EXPECT_EQ(std::vector<std::string>(
                      datei.end() - static_cast<std::ptrdiff_t>(erwartet.size()), datei.end()),
                  erwartet);
    }
}

TEST_F(Girder, BadEngineFilesOrAFolderThatRefusesWriteNothing) {
    const auto ergebnis = rechne(kasten1);
    ASSERT_EQ(schreibegirder(kastenseite()).stand, Girderschreiben::Stand::geschrieben);
    const std::string angenommen = lies(akt / "Girder");
    const std::string übergabe1 = zeilentext(ergebnis);
    const struct {
        const char* fall;
        std::optional<std::string> übergabe0, übergabe1;
    } fälle[] = {
        {"no input", std::nullopt, übergabe1},
        {"no output", kasten1, std::nullopt},
        {"input cut short", zeilentext({"1", "0", "300", "12"}), übergabe1},
        {"input of another section",
         zeilentext({"2", "0", "300", "12", "300", "12", "800", "6", "280", "1", "1", "50", "50",
                     "30", "6"}),
         übergabe1},
        {"output cut before the stiffener values", kasten1,
         zeilentext({ergebnis.begin(), ergebnis.begin() + 15})},
        {"output with a stress point cut short", kasten1,
         zeilentext({ergebnis.begin(), ergebnis.end() - 3})},
        {"engine failure", kasten1, "  Fehler Beim Lesen/Schreiben von   Inputfile   \r\n"},
    };
    for (const auto& f : fälle) {
        fs::remove(ben / "Übergabe0.dat");
        fs::remove(ben / "Übergabe1.dat");
        if (f.übergabe0) schreibe(ben / "Übergabe0.dat", *f.übergabe0);
        if (f.übergabe1) schreibe(ben / "Übergabe1.dat", *f.übergabe1);
        const Girderschreiben e = schreibegirder(kastenseite());
        EXPECT_EQ(e.stand, Girderschreiben::Stand::übergabefehlt) << f.fall;
        EXPECT_EQ(e.fertig5(), std::nullopt) << f.fall;
        EXPECT_EQ(lies(akt / "Girder"), angenommen) << f.fall;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(akt), fs::directory_iterator()), 1);

    // A girder file the folder will not replace.
    rechne(kasten1);
    fs::remove(akt / "Girder");
    fs::create_directory(akt / "Girder");
    Girderseite s = kastenseite();
    s.Abmessung[8] = "";
    const Girderschreiben e = schreibegirder(s);
    EXPECT_EQ(e.stand, Girderschreiben::Stand::nichtgeschrieben);
    EXPECT_EQ(e.fertig5(), std::nullopt);
    EXPECT_EQ(e.meldungen, (std::vector<Girdermeldung>{{22, -1}}));
    EXPECT_TRUE(fs::is_directory(akt / "Girder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(akt), fs::directory_iterator()), 1);
}

TEST_F(Girder, AGirderNameWithACommaReadsBackWhole) {
    rechne(kasten1);
    Girderseite s = kastenseite();
    s.Trägername = "HT 1, Halle 2";
    ASSERT_EQ(schreibegirder(s).stand, Girderschreiben::Stand::geschrieben);
    EXPECT_EQ(girderzeilen()[22], "\"HT 1, Halle 2\"");
    Trägerdaten d;
    ASSERT_EQ(lese(d, 0), Trägerlesestand::gelesen);
    EXPECT_EQ(d.Trägername, "HT 1, Halle 2");
    EXPECT_NEAR(d.metergewicht, 1.36367, 5e-6);
}

TEST_F(Girder, AZsStoredPositiveHoldsNoShearCentreAndADamagedTailIsPassedOver) {
    // A welded box and a rolled profile: the results follow the date. Code, tan, A, AY, AZ,
    // IT, IY, IZ, ys, zs, angle; YM and ZM only after a negative zs; five stiffener values.
    const struct {
        std::string übergabe0;
        Girderseite seite;
    } fälle[] = {{kasten1, kastenseite()}, {heb300, walzseite(102)}};
    for (const auto& f : fälle) {
        rechne(f.übergabe0);
        ASSERT_EQ(schreibegirder(f.seite).stand, Girderschreiben::Stand::geschrieben);
        Trägerdaten gespeichert;
        ASSERT_EQ(lese(gespeichert, 0), Trägerlesestand::gelesen);
        auto datei = girderzeilen();
        const auto datum = std::find(datei.begin(), datei.end(), "17.12.2026");
        ASSERT_NE(datum, datei.end());
        const auto ergebnis = datum + 1;
        ASSERT_EQ(ergebnis[9][0], '-');
        ergebnis[9].erase(0, 1);
        const std::array<float, 5> arten{5, 0, 3, 2, 1};
        for (std::size_t k = 0; k < 5; ++k) ergebnis[13 + k] = std::to_string(int(arten[k]));
        datei.erase(ergebnis + 11, ergebnis + 13);
        schreibe(akt / "Girder", zeilentext(datei));

        Trägerdaten d;
        d.ysmp = d.zsmp = -1;
        ASSERT_EQ(lese(d, 0), Trägerlesestand::gelesen) << f.übergabe0;
        EXPECT_FLOAT_EQ(d.zs, gespeichert.zs);
        EXPECT_FLOAT_EQ(d.apsi, gespeichert.apsi);
        EXPECT_FLOAT_EQ(d.ysmp, d.ys);
        EXPECT_FLOAT_EQ(d.zsmp, d.zs);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(d.st0[k][0], arten[k]) << k;
        EXPECT_EQ(d.ehs, gespeichert.ehs) << f.übergabe0;
        EXPECT_EQ(d.npu, gespeichert.npu);
        EXPECT_DOUBLE_EQ(d.metergewicht, gespeichert.metergewicht);
    }

    rechne(kasten1);
    ASSERT_EQ(schreibegirder(kastenseite()).stand, Girderschreiben::Stand::geschrieben);
    const auto gut = girderzeilen();
    auto datei = gut;
    // After the date a value that is no number keeps the caller's; an unreadable date is today.
    datei = gut;
    datei[24 + 5] = "\"kaputt\"";
    datei[23] = "31.02.2026";
    schreibe(akt / "Girder", zeilentext(datei));
    Trägerdaten t;
    t.ait = -1;
    ASSERT_EQ(lese(t, 0), Trägerlesestand::gelesen);
    EXPECT_FLOAT_EQ(t.ait, -1);
    EXPECT_EQ(t.qudatum, "18.12.2026");
    EXPECT_NEAR(t.metergewicht, 1.36367, 5e-6);

    // An older file holds the date right after the editor: name and date stay as they were.
    datei = gut;
    datei.erase(datei.begin() + 22);
    schreibe(akt / "Girder", zeilentext(datei));
    Trägerdaten alt;
    alt.Trägername = "vorher";
    ASSERT_EQ(lese(alt, 0), Trägerlesestand::gelesen);
    EXPECT_EQ(alt.Trägername, "vorher");
    EXPECT_EQ(alt.qudatum, "");
    EXPECT_FLOAT_EQ(alt.zs, 406);
}

TEST_F(Girder, MissingShortOrImpossibleGirderFilesAreFailures) {
    Trägerdaten leer;
    leer.metergewicht = 42;
    EXPECT_EQ(lese(leer, 0), Trägerlesestand::fehlt);
    EXPECT_EQ(leer.metergewicht, 42);

    rechne(kasten1);
    ASSERT_EQ(schreibegirder(kastenseite()).stand, Girderschreiben::Stand::geschrieben);
    const auto gut = girderzeilen();
    const auto bis = [&gut](std::size_t n) {
        return zeilentext({gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(n)});
    };
    auto punkt18 = gut;  // 18 stress points, one more than any table holds
    for (int i = 0; i < 10; ++i) punkt18.insert(punkt18.end(), gut.end() - 7, gut.end());
    auto sechsSteifen = gut;
    sechsSteifen[9] = "6";
    auto ohneAbstand = gut;
    ohneAbstand[11] = "0";
    auto riesig = gut;  // flanges whose sum no height can hold
    riesig[3] = riesig[5] = "3.4E38";
    const struct {
        const char* fall;
        std::string datei;
        float ktrbreite;
        Trägerlesestand stand;
    } fälle[] = {
        {"head only", bis(10), 200, Trägerlesestand::beschädigt},
        {"ends in the page values", bis(17), 200, Trägerlesestand::beschädigt},
        {"ends before the stiffener values", bis(24 + 15), 200, Trägerlesestand::beschädigt},
        {"a stress point cut short", bis(gut.size() - 2), 200, Trägerlesestand::beschädigt},
        {"18 stress points", zeilentext(punkt18), 200, Trägerlesestand::beschädigt},
        {"six stiffeners", zeilentext(sechsSteifen), 200, Trägerlesestand::beschädigt},
        {"a text for a dimension", "1\r\n0\r\n\"breit\"\r\n", 200, Trägerlesestand::beschädigt},
        {"flanges beyond any height", zeilentext(riesig), 200, Trägerlesestand::beschädigt},
        {"diaphragm spacing 0", zeilentext(ohneAbstand), 200, Trägerlesestand::nullteiler},
        {"end carriage as wide as the span", zeilentext(gut), 15000, Trägerlesestand::nullteiler},
    };
    for (const auto& f : fälle) {
        schreibe(akt / "Girder", f.datei);
        Trägerdaten d;
        d.metergewicht = 42;
        EXPECT_EQ(lese(d, 0, 15000, f.ktrbreite), f.stand) << f.fall;
        EXPECT_EQ(d.metergewicht, 42) << f.fall;
        EXPECT_LE(d.ehs.size(), ehszeilen) << f.fall;
    }
    // What was read before the break stays.
    schreibe(akt / "Girder", bis(17));
    Trägerdaten d;
    lese(d, 0);
    EXPECT_FLOAT_EQ(d.ogurtbreite, 300);
    EXPECT_FLOAT_EQ(d.amassog, 4);

    // The rolled branch reads the file however its name is spelt.
    rechne(heb300);
    ASSERT_EQ(schreibegirder(walzseite(102)).stand, Girderschreiben::Stand::geschrieben);
    fs::rename(akt / "Girder", akt / "girder");
    Trägerdaten w;
    ASSERT_EQ(lese(w, 0), Trägerlesestand::gelesen);
    EXPECT_NEAR(w.metergewicht, 1.14803, 5e-6);
    ASSERT_EQ(schreibegirder(walzseite(102)).stand, Girderschreiben::Stand::geschrieben);
    EXPECT_EQ(std::distance(fs::directory_iterator(akt), fs::directory_iterator()), 1);
}

TEST_F(Girder, DamagedFilesGiveAFailureOrFiniteValuesNeverACrash) {
    rechne(winkel11);
    ASSERT_EQ(schreibegirder(winkelseite()).stand, Girderschreiben::Stand::geschrieben);
    const std::string gut = lies(akt / "Girder");
    core::test::Mutator m(3710);
    for (int i = 0; i < 300; ++i) {
        schreibe(akt / "Girder", m.mutate(gut));
        Trägerdaten d;
        d.metergewicht = 42;
        const Trägerlesestand stand = lese(d, 1);
        EXPECT_LE(d.ehs.size(), ehszeilen) << i;
        if (stand == Trägerlesestand::gelesen)
            EXPECT_TRUE(std::isfinite(d.metergewicht) && std::isfinite(d.trägerhöhe)) << i;
        else
            EXPECT_EQ(d.metergewicht, 42) << i;
    }
}

TEST(Girderfreigang, ClearanceOfAnAngleTrolleyGirderAgainstTheBufferStop) {
    Girderseite s;
    s.krantyp = core::Krantyp::einträgerWinkelkatze;
    // Top flange 400 x 15, diaphragm 250: half of 650 is 325; web 2 600 + rail 65 + 15 = 680.
    s.Abmessung[0] = "400";
    s.Abmessung[1] = "15";
    s.Abmessung[7] = "250";
    s.Abmessung[10] = "65";
    s.Abmessung[19] = "600";
    const struct {
        int16_t o, qtyp;
        float q, hwert1;
        std::string serie, größe;
        Freigang freigang;
    } fälle[] = {
        {1, 11, 325, 0, "", "", Freigang::frei},
        {1, 11, 324.5f, 0, "", "", Freigang::meldung178},
        {1, 100, 1, 300, "HEB", "300", Freigang::frei},  // neither branch takes 100
        // Rolled part: B / 2 + top flange width, 150 + 400 = 550.
        {1, 111, 550, 300, "HEB", "300", Freigang::frei},
        {1, 111, 549, 300, "HEB", "300", Freigang::meldung178},
        {1, 111, 9999, 300, "", "300", Freigang::profilfehlt},
        {1, 221, 9999, 300, "HEB", "", Freigang::profilfehlt},
        {0, 211, 680, 0, "", "", Freigang::frei},
        {0, 211, 679, 0, "", "", Freigang::meldung178},
        {0, 221, 679, 0, "", "", Freigang::meldung178},  // perpendicular: no profile test
    };
    for (const auto& f : fälle) {
        s.qtyp = f.qtyp;
        s.Combo1[2] = f.serie;
        s.Combo1[3] = f.größe;
        EXPECT_EQ(freigangprüfen(s, f.q, f.o, f.hwert1), f.freigang)
            << f.o << " " << f.qtyp << " " << f.q;
    }
}

}  // namespace
}  // namespace torvel::solo
