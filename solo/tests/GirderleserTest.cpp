#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/tests/TempDir.h"
#include "project/tests/Dateitext.h"
#include "sectionengine/tests/Engine.h"
#include "solo/files/Girder.h"
#include "solo/files/Laufkatzen.h"
#include "solo/pages/Querschnittlesen.h"
#include "solo/tests/Girderseiten.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using project::test::schreibe;
using project::test::zeilentext;
using test::walzseite;

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// A box page of crane type 0 or 2: diaphragms 6 thick every 1500, welds 4 and 4.5, Shmass 100.
Girderseite kastenseite(int16_t qtyp) {
    Girderseite s;
    s.qtyp = qtyp;
    s.Abmessung = {"", "",  "",    "",  "",    "", "0", "", "6", "1500", "",
                   "", "4", "4,5", "0", "100", "", "",  "", "",  "",     "235"};
    s.QuMatCombo = {"S355J2", "S355J2", "", "", "", "", ""};
    s.ComboUG = "Z35/Z25 (EN10164)";
    s.GammasmUG = "1.0";
    s.Trägername = "HT 1";
    s.bearbeiter = "Meier";
    s.datum = "17.12.2026";
    return s;
}

// An angle-trolley page: diaphragms 8 thick, welds 5, Shmass 120, the flat rail 30 x 50.
Girderseite winkelseite(int16_t qtyp) {
    Girderseite s = kastenseite(qtyp);
    s.krantyp = core::Krantyp::einträgerWinkelkatze;
    s.Abmessung = {"",   "",  "",  "",  "",   "", "3", "",    "8", "", "30",
                   "50", "5", "5", "0", "50", "", "",  "120", "",  "", "235"};
    s.Abmessung6sichtbar = false;
    s.QuMatCombo = {"S355 TU", "S355 TO", "", "", "S235 TS1", "S235 TS2", ""};
    return s;
}

// Girder files as the section page's accept writes them after a real engine run.
class Girderleser : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(ben);
        fs::create_directories(akt);
    }
    // Runs the engine on the record, accepts the page; the engine's result lines.
    std::vector<std::string> übernehme(const std::vector<std::string>& übergabe0,
                                       const Girderseite& s) {
        const std::string eingabe = zeilentext(übergabe0);
        schreibe(ben / "Übergabe0.dat", eingabe);
        auto ergebnis = section::test::engineLauf(eingabe);
        EXPECT_GT(ergebnis.size(), 18u) << übergabe0[0];
        schreibe(ben / "Übergabe1.dat", zeilentext(ergebnis));
        EXPECT_EQ(girderschreiben(akt, ben, texte, s).stand, Girderschreiben::Stand::geschrieben)
            << übergabe0[0];
        return ergebnis;
    }
    Metergewichtlesung metergewicht(int16_t krantyp) const {
        const auto m = metergewichtlesen(akt, texte, core::einträgerkrantyp(krantyp));
        EXPECT_TRUE(m.has_value());
        return m.value_or(Metergewichtlesung{});
    }

    core::test::TempDir dir;
    fs::path ben = dir / "Anna Meier", akt = dir / "EPROJEKTE" / "Probe";
};

float wert(const std::vector<std::string>& ergebnis, std::size_t zeile) {
    return std::stof(ergebnis.at(zeile));
}

TEST_F(Girderleser, InclinedWebsGiveTheTrapezoidDiaphragm) {
    // Code 1, webs 1000 x 8 leaning 10°, 400 apart at the bottom; diaphragms 8 every 2000.
    Girderseite s = kastenseite(1);
    s.Abmessung[8] = "8";
    s.Abmessung[9] = "2000";
    const auto e = übernehme({"1", "10", "800", "15", "500", "15", "1000", "8", "400", "0"}, s);
    const Metergewichtlesung m = metergewicht(0);
    EXPECT_EQ(m.qtyp.wert(), 1);
    EXPECT_TRUE(m.kasten);
    // (1000 sin 10° + 400) x 1000 cos 10° x 8 = 573.648 x 984.808 x 8.
    EXPECT_NEAR(m.werte.Vd, 4.519466e6, 5);
    EXPECT_FLOAT_EQ(m.werte.sd, 2000);
    // A, Iy, Iz from lines 3, 7 and 8 of the engine's result.
    EXPECT_FLOAT_EQ(m.werte.A, wert(e, 2));
    EXPECT_FLOAT_EQ(m.werte.Iy, wert(e, 6));
    EXPECT_FLOAT_EQ(m.werte.Iz, wert(e, 7));
    EXPECT_FLOAT_EQ(m.ys, wert(e, 8));
    EXPECT_FLOAT_EQ(m.zs, std::fabs(wert(e, 9)));
    EXPECT_FLOAT_EQ(m.apsi, wert(e, 10));
    EXPECT_FLOAT_EQ(m.ysmp, wert(e, 11));
    EXPECT_FLOAT_EQ(m.zsmp, wert(e, 12));
    EXPECT_FALSE(m.fybrnaht.has_value());  // 235 is not stored
}

TEST_F(Girderleser, BoxesWithStiffenersAndOnAHalfProfile) {
    struct Fall {
        std::vector<std::string> übergabe0;
        std::string naht;
        float vd;
        std::optional<float> fybrnaht;
    };
    const Fall fälle[] = {
        // Code 5: St1, St3 on the webs, St5 under the top flange; weld material 355 stored.
        // Upright webs: 280 x 800 x 6.
        {{"5",  "0", "400", "12", "400", "12", "800", "6", "280", "3",  "1",  "30", "80",
          "60", "8", "3",   "60", "80",  "60", "8",   "5", "50",  "80", "60", "8"},
         "355",
         280 * 800 * 6,
         355},
        // Code 52 on a HEB 300, St1: no further dimension after the welds; 260 x 700 x 6.
        {{"52", "0", "400", "12", "300", "19", "700", "6", "260", "1", "1", "30", "80", "60", "8",
          "300", "11", "27"},
         "235",
         260 * 700 * 6,
         std::nullopt},
    };
    for (const Fall& f : fälle) {
        Girderseite s = kastenseite(static_cast<int16_t>(std::stoi(f.übergabe0[0])));
        s.Abmessung[21] = f.naht;
        s.Combo1[2] = "HEB";
        s.Combo1[3] = "300";
        const auto e = übernehme(f.übergabe0, s);
        const Metergewichtlesung m = metergewicht(0);
        EXPECT_EQ(m.qtyp.wert(), s.qtyp.wert());
        EXPECT_FLOAT_EQ(m.werte.Vd, f.vd) << s.qtyp.wert();
        EXPECT_FLOAT_EQ(m.werte.sd, 1500) << s.qtyp.wert();
        EXPECT_FLOAT_EQ(m.werte.A, wert(e, 2)) << s.qtyp.wert();
        EXPECT_FLOAT_EQ(m.werte.Iy, wert(e, 6)) << s.qtyp.wert();
        EXPECT_FLOAT_EQ(m.werte.Iz, wert(e, 7)) << s.qtyp.wert();
        EXPECT_EQ(m.fybrnaht, f.fybrnaht) << s.qtyp.wert();
    }
}

TEST_F(Girderleser, AngleTrolleyRailAddsItsAreaUnlessItActs) {
    // Code 12: flanges 400 x 15, webs 700 x 8 and 10, 250 apart, St1; diaphragms every 2000.
    const std::vector<std::string> code12 = {"12", "0",   "400", "15", "400", "15",  "700",
                                             "8",  "250", "10",  "0",  "2",   "1",   "1",
                                             "30", "80",  "60",  "8",  "50",  "2000"};
    struct Fall {
        std::string schiene;
        float zusatz;
    };
    // The flat rail as typed: 30 x 50; A45 of the rail list: its area 2820 mm².
    for (const Fall& f : {Fall{"A-Sch", 1500}, Fall{"A45", 2820}}) {
        Girderseite s = winkelseite(12);
        s.ASchiene = f.schiene;
        const auto e = übernehme(code12, s);
        const Metergewichtlesung m = metergewicht(1);
        EXPECT_FLOAT_EQ(m.werte.A, wert(e, 2) + f.zusatz) << f.schiene;
        EXPECT_FLOAT_EQ(m.werte.Iy, wert(e, 6)) << f.schiene;
        EXPECT_FLOAT_EQ(m.werte.Vd, 250 * 700 * 8) << f.schiene;
        EXPECT_FLOAT_EQ(m.werte.sd, 2000) << f.schiene;
    }

    // Code 213, two cells: web 1 800 x 8, web 2 600 x 10, 300 apart, the rail 50 x 30 acting,
    // a second rail 60 x 40, St1 and St2; diaphragms 8 every 2500 over the web height 800.
    Girderseite s = winkelseite(213);
    s.Abmessung[18] = "";
    const auto e = übernehme({"213", "0", "500", "15", "500", "15", "800", "8",  "300", "10",
                              "600", "1", "50",  "30", "60",  "40", "2",   "1",  "30",  "80",
                              "60",  "8", "2",   "50", "80",  "60", "8",   "50", "2500"},
                             s);
    const Metergewichtlesung m = metergewicht(1);
    EXPECT_EQ(m.qtyp.wert(), 213);
    EXPECT_FLOAT_EQ(m.werte.A, wert(e, 2));
    EXPECT_FLOAT_EQ(m.werte.Iz, wert(e, 7));
    EXPECT_FLOAT_EQ(m.werte.Vd, 300 * 800 * 8);
    EXPECT_FLOAT_EQ(m.werte.sd, 2500);
    EXPECT_FLOAT_EQ(m.zsmp, wert(e, 12));
}

TEST_F(Girderleser, RolledGirdersGiveTheEngineValuesAndNoDiaphragm) {
    for (const auto& [qtyp, übergabe0] : std::vector<std::pair<int16_t, std::vector<std::string>>>{
             {102, {"102", "0", "300", "300", "11", "19", "27"}},
             {110,
              {"110", "0", "300", "300", "11", "19", "27", "12", "200", "100", "5.6", "8.5"}}}) {
        const auto e = übernehme(übergabe0, walzseite(qtyp));
        const Metergewichtlesung m = metergewicht(0);
        EXPECT_EQ(m.qtyp.wert(), qtyp);
        EXPECT_FALSE(m.kasten);
        EXPECT_FLOAT_EQ(m.werte.A, wert(e, 2)) << qtyp;
        EXPECT_FLOAT_EQ(m.werte.Iy, wert(e, 6)) << qtyp;
        EXPECT_FLOAT_EQ(m.werte.Iz, wert(e, 7)) << qtyp;
        EXPECT_EQ(m.werte.Vd, 0);
        EXPECT_EQ(m.werte.sd, 1);
        EXPECT_EQ(m.ys, 0);  // no section member is set
        if (qtyp == 102) {
            // HEB 300: 149.1 cm², 25170 cm⁴.
            EXPECT_NEAR(m.werte.A, 14910, 14910 * 0.005);
            EXPECT_NEAR(m.werte.Iy, 2.517e8, 2.517e8 * 0.005);
        }
    }
}

// The head of a welded girder gives its top flange's and its web's thickness (TO and TS1) for
// every code, whatever follows it.
TEST_F(Girderleser, PlateThicknessesOfWeldedGirders) {
    struct Fall {
        std::string datei;
        float flansch, steg;
    };
    const Fall fälle[] = {
        {zeilentext({"1", "0", "300", "12", "300", "14", "800", "6", "280", "0"}), 12, 6},
        {zeilentext({"215", "0", "500", "15", "500", "16", "800", "8", "300", "10", "600"}), 15, 8},
        {zeilentext({"111", "0", "400", "20", "400", "15", "700", "9", "250"}), 20, 9},
    };
    for (const Fall& f : fälle) {
        schreibe(akt / "Girder", f.datei);
        Trägerdaten d;
        trägerlesen({akt, texte, core::Krantyp::einträgerUntergurtkatze, 10000, 200, "01.01.2000"},
                    d);
        EXPECT_FLOAT_EQ(d.ogurtdicke, f.flansch);
        EXPECT_FLOAT_EQ(d.stegdicke, f.steg);
    }
}

// The first record picks the reader: a welded or a rolled girder's; one that is no whole number
// of 16 bits reads as none (the section page reads the file as a welded girder of code 0).
TEST_F(Girderleser, TheCodeRecordPicksTheReader) {
    übernehme({"1", "0", "300", "12", "300", "14", "800", "6", "280", "0"}, kastenseite(1));
    std::vector<std::string> ganz = project::test::zeilen(project::test::lies(akt / "Girder"));
    const struct {
        const char* code;
        std::optional<int16_t> qtyp;  // none: no code
        Trägerlesestand stand;
    } fälle[] = {
        {"1", 1, Trägerlesestand::gelesen},
        {"1.4", 1, Trägerlesestand::gelesen},
        {"0.5", 0, Trägerlesestand::gelesen},
        {"", 0, Trägerlesestand::gelesen},
        {" 1 ", 1, Trägerlesestand::gelesen},
        {"\"1\"", 1, Trägerlesestand::gelesen},
        {"abc", std::nullopt, Trägerlesestand::beschädigt},
        {"70000", std::nullopt, Trägerlesestand::beschädigt},
        {"-32769", std::nullopt, Trägerlesestand::beschädigt},
        {"1E39", std::nullopt, Trägerlesestand::beschädigt},
        {"102", 102, Trägerlesestand::beschädigt},
        {"101.6", 102, Trägerlesestand::beschädigt},
        {"103", 103, Trägerlesestand::gelesen},
        // Blanks inside are dropped; the number is rounded in single precision.
        {"1 02", 102, Trägerlesestand::beschädigt},
        {"0.50000001", 0, Trägerlesestand::gelesen},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.code);
        ganz[0] = f.code;
        schreibe(akt / "Girder", zeilentext(ganz));
        const auto m = metergewichtlesen(akt, texte, core::Krantyp::einträgerUntergurtkatze);
        EXPECT_EQ(m.has_value(), f.qtyp.has_value());
        if (m) {
            EXPECT_EQ(m->qtyp.wert(), *f.qtyp);
        }
        Trägerdaten d;
        EXPECT_EQ(
            trägerlesen(
                {akt, texte, core::Krantyp::einträgerUntergurtkatze, 10000, 200, "01.01.2000"}, d),
            f.stand);
        if (f.stand == Trägerlesestand::gelesen) {
            EXPECT_FLOAT_EQ(d.ogurtdicke, 12);
            EXPECT_FLOAT_EQ(d.stegdicke, 6);
        }
        Querschnittseingaben q;
        querschnittlesen(akt / "Girder", q, "01.01.2000");
        EXPECT_EQ(q.qtyp.wert(), f.qtyp.value_or(0));
    }
}

TEST_F(Girderleser, MissingOrShortFilesGiveNothing) {
    EXPECT_FALSE(metergewichtlesen(akt, texte, core::Krantyp::einträgerUntergurtkatze).has_value());
    schreibe(akt / "Girder", zeilentext({"1", "0", "300", "12", "300"}));
    EXPECT_FALSE(metergewichtlesen(akt, texte, core::Krantyp::einträgerUntergurtkatze).has_value());

    // A whole page block but the engine's result cut off after its area.
    const auto e =
        übernehme({"1", "0", "300", "12", "300", "12", "800", "6", "280", "0"}, kastenseite(1));
    const std::string ganz = project::test::lies(akt / "Girder");
    const auto zeilen = project::test::zeilen(ganz);
    schreibe(
        akt / "Girder",
        zeilentext({zeilen.begin(), zeilen.end() - static_cast<std::ptrdiff_t>(e.size()) + 3}));
    EXPECT_FALSE(metergewichtlesen(akt, texte, core::Krantyp::einträgerUntergurtkatze).has_value());
}

// A rolled girder as the page's accept writes it after a real engine run, read by every reader
// of its file: the proofs, the functionality chapter's mass, the weld limits, the section page
// and the trolley wheels' flange material. A field written is the field each of them reads.
TEST_F(Girderleser, EveryRolledReaderTakesTheFieldsTheAcceptWrote) {
    const fs::path material = dir / "Material";
    fs::copy(fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / "Material", material,
             fs::copy_options::recursive);
    const std::string s235 = "S235JR , EN 10025-2", s355 = "S355J2 , EN 10025-2";
    for (const int16_t qtyp : {102, 110}) {
        for (const std::string datum : {"19.12.2026", "12/19/2026"}) {
            SCOPED_TRACE(std::to_string(qtyp) + " " + datum);
            std::vector<std::string> übergabe0{
                std::to_string(qtyp), "0", "300", "300", "11", "19", "27"};
            if (qtyp == 110) übergabe0.insert(übergabe0.end(), {"12", "200", "100", "5.6", "8.5"});
            Girderseite seite = walzseite(qtyp);
            seite.QuMatCombo[2] = s235;
            seite.QuMatCombo[3] = s355;
            seite.Trägername = "HEB 300, gewalzt";
            seite.bearbeiter = "Weiß-Müller Groß, Jörg";
            seite.datum = datum;
            const auto e = übernehme(übergabe0, seite);
            // The engine's lines: code, tangent, A, AY, AZ, IT, IY, IZ, YS, ZS, psi, YM and ZM
            // after a negative ZS, five stiffener values, seven values a stress point.
            const std::size_t kopf = wert(e, 9) < 0 ? 18 : 16;
            ASSERT_EQ((e.size() - kopf) % 7, 0u);
            const std::size_t punkte = (e.size() - kopf) / 7;
            const float A = wert(e, 2);
            const float untenbreite = qtyp == 110 ? 100 : 300, untendicke = qtyp == 110 ? 8.5f : 19;
            const std::string& untenstahl = qtyp == 110 ? s355 : s235;

            Trägerdaten d;
            ASSERT_EQ(trägerlesen({akt, texte, core::Krantyp::einträgerUntergurtkatze, 10000, 200,
                                   "01.01.2000"},
                                  d),
                      Trägerlesestand::gelesen);
            EXPECT_FLOAT_EQ(d.trägerhöhe, 300);
            EXPECT_FLOAT_EQ(d.ogurtbreite, 300);
            EXPECT_FLOAT_EQ(d.stegdicke, 11);
            EXPECT_FLOAT_EQ(d.ogurtdicke, 19);
            EXPECT_FLOAT_EQ(d.ugurtbreite, untenbreite);
            EXPECT_FLOAT_EQ(d.ugurtdicke, untendicke);
            EXPECT_FLOAT_EQ(d.steghöhe, 300 - 19 - untendicke);
            EXPECT_EQ(d.werkstoff[0], s235);
            EXPECT_EQ(d.werkstoff[1], untenstahl);
            EXPECT_EQ(d.parallelflansch, 1);
            EXPECT_EQ(d.Trägername, "HEB 300, gewalzt");
            // A date that is none stands for today.
            EXPECT_EQ(d.qudatum, datum == "19.12.2026" ? datum : "01.01.2000");
            EXPECT_EQ(d.ehs.size(), punkte);
            EXPECT_FLOAT_EQ(d.ehs.back()[6], wert(e, e.size() - 1));
            EXPECT_FLOAT_EQ(d.st0[4][0], wert(e, kopf - 1));  // the fifth stiffener value
            // A x 7.85e-6 kg/mm³ x 9.81 N/kg, the girder length cancelling.
            EXPECT_NEAR(d.metergewicht, A * 7.85e-6 * 9.81, A * 1e-10);

            const Metergewichtlesung m = metergewicht(0);
            EXPECT_FALSE(m.kasten);
            EXPECT_FLOAT_EQ(m.werte.A, A);
            EXPECT_FLOAT_EQ(m.werte.Iy, wert(e, 6));
            EXPECT_FLOAT_EQ(m.werte.Iz, wert(e, 7));

            Querschnittseingaben q;
            const Querschnittsinhalt i = querschnittlesen(akt / "Girder", q, "01.01.2000");
            EXPECT_EQ(i.stand, Querschnittsinhalt::Stand::gelesen);
            EXPECT_EQ(q.qtyp.wert(), qtyp);
            for (std::size_t k = 0; k < übergabe0.size() - 2; ++k)
                EXPECT_EQ(q.hwert[k < 5 ? k : k + 2], übergabe0[k + 2]) << k;
            EXPECT_EQ(q.Combo1[0], "HEB");
            EXPECT_EQ(q.Combo1[1], "300");
            EXPECT_EQ(q.Typ, "HEB 300");
            EXPECT_EQ(q.Trägername, "HEB 300, gewalzt");
            EXPECT_EQ(q.QuMatCombo[2], s235);
            EXPECT_EQ(q.QuMatCombo[3], qtyp == 110 ? s355 : "");
            EXPECT_TRUE(q.CheckParallelflansch);
            EXPECT_EQ(i.HUGCheck, qtyp == 110);
            EXPECT_EQ(i.namebearbeiter, "Weiß-Müller Groß, Jörg");
            EXPECT_EQ(i.Datum, datum);
            ASSERT_EQ(i.ergebniszeilen.size(), e.size());
            EXPECT_FLOAT_EQ(std::stof(i.ergebniszeilen[2]), A);

            // The trolley runs on the lower flange: 0.6 x fy at 10 mm of its steel.
            core::Querschnittscode code;
            std::string stahl;
            const auto hbw = schienenwerkstofflesen(akt, material, code, stahl);
            EXPECT_EQ(code.wert(), qtyp);
            EXPECT_EQ(stahl, untenstahl);
            ASSERT_TRUE(hbw);
            EXPECT_FLOAT_EQ(*hbw, 0.6f * (qtyp == 110 ? 355 : 235));
        }
    }
}

}  // namespace
}  // namespace torvel::solo
