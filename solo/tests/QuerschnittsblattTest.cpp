#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Testordner.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"
#include "project/pages/Querschnittslauf.h"
#include "project/tests/Druckprobe.h"
#include "solo/report/Querschnittsblatt.h"
#include "solo/report/kapitel/Querschnittsdaten.h"

namespace fs = std::filesystem;
using namespace torvel;
using platform::DrawOp;

namespace {

const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// Code 1 of the hand calculation: BO 420, TO 12, BU 500, TU 15, HS 800, TS 6, AS 380,
// diaphragms 6 every 2000 with a cut-out of 50.
solo::Blattdaten kasten(int16_t krantyp = 0) {
    solo::Blattdaten d;
    d.seite.krantyp = core::einträgerkrantyp(krantyp);
    d.seite.Trägername = "HT 20";
    const char* abm[] = {"420", "12", "500", "15", "800", "6", "6", "380", "6", "2000", "",
                         "",    "4",  "5",   "0",  "50",  "",  "",  "0",   "",  "",     "235"};
    for (int i = 0; i < 22; ++i) d.seite.Abmessung[i] = abm[i];
    d.seite.QuMatCombo = {"S355J2", "S355J2", "S355J2", "", "S355J2", "S355J2", "S355J2"};
    d.seite.ComboUG = "Z25";
    d.seite.GammasmUG = "1.16";
    d.seite.v2025 = false;
    d.seite.datum = "18.12.2026";
    d.schienemittragend = true;
    d.pathtext = texte;
    d.querschnitte = {{"Kasten TS", 1}, {"Kasten TS St1", 3}, {"Winkelkatze TS1/TS2", 12}};
    return d;
}

// An engine result of n points: the centroid line positive unless zs is negative.
std::vector<std::string> ergebnis(int code, float zs, float psi, std::vector<int> st, int n) {
    std::vector<std::string> z;
    auto f = [&](double v) {
        std::ostringstream o;
        o << v;
        z.push_back(o.str());
    };
    f(code);
    for (double v : {0.0, 20000.0, 9000.0, 8000.0, 3e9, 2.5e9, 1e9, 0.0}) f(v);
    f(zs);
    f(psi);
    f(1.5);
    f(std::fabs(zs) + 20);
    for (int s : st) f(s);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 7; ++j) f(i * 1e-4 + j * 1e-6);
    return z;
}

project::Querschnittswerte werte(const std::vector<std::string>& z) {
    return project::leseQuerschnittswerte(z, true);
}

class Querschnittsblatt : public testing::Test {
  protected:
    struct Ziel : common::Druckfenster {
        void druckertaste() override {}
    };
    void SetUp() override {
        platform::ensureApplication();
        common::drucktextelesen(texte / "EProjektPrinttxt.D");
        common::messagedateisetzen(texte / "EProjektMessages.D");
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(295, false, ziel);
        rec->clear();
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    std::string blatt(const solo::Blattdaten& d, const std::vector<std::string>& z) {
        rec->clear();
        std::string qudatum;
        solo::querschnittsblatt(d, werte(z), qudatum);
        return qudatum;
    }
    bool hat(const std::string& s, bool teil = false) const {
        return rec->findText(s, teil) != nullptr;
    }
    const DrawOp& text(const std::string& s, bool teil = false) const {
        const DrawOp* op = rec->findText(s, teil);
        if (!op) throw std::runtime_error("no text " + s);
        return *op;
    }
    // The row labels of the stress table, after its "Pt." heading.
    std::vector<std::string> zeilen() const {
        std::vector<std::string> v;
        bool tabelle = false;
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Text)) {
            if (op.text == "Pt.") tabelle = true;
            if (tabelle && op.x == 1 && op.text.rfind("P", 0) == 0) v.push_back(op.text);
        }
        return v;
    }
    std::string pt(int k) const { return common::drucktext(k); }

    Ziel ziel;
    platform::RecorderOutput* rec = nullptr;
    common::test::Gebietsschema englisch{QLocale::English, QLocale::UnitedStates};
    platform::ScriptedDialogs dialoge;
};

}  // namespace

// Section values: the web angle line, the centroid from the underside, the principal axes.
TEST_F(Querschnittsblatt, AngleCentroidAndPrincipalAxes) {
    auto d = kasten();
    d.seite.Abmessung[14] = "8";
    blatt(d, ergebnis(1, 420.5f, 0.01f, {0, 0, 0, 0, 0}, 8));
    EXPECT_TRUE(hat("HT 20"));
    EXPECT_TRUE(hat(pt(240) + " Kasten TS"));
    EXPECT_FALSE(hat(pt(71)));  // code 1 prints the angle without the note
    EXPECT_TRUE(hat(pt(99) + " = ", true));
    EXPECT_TRUE(hat("8.0 [grd]", true));
    EXPECT_TRUE(hat("Längen [mm]"));
    // ZS = TU/2 + zs = 7.5 + 420.5 below; with T = 12 the hand value 426.5.
    EXPECT_TRUE(hat("428.000 [mm]", true));
    EXPECT_TRUE(hat("0.573 [grd]", true));
    // A centroid line that is not negative: the shear centre is the centroid, no YM block.
    EXPECT_FALSE(hat(pt(278)));

    d.seite.Abmessung[3] = "12";
    blatt(d, ergebnis(3, -420.5f, 0.00005f, {1, 0, 0, 0, 0}, 9));
    // The note stands beside the drawing: broken into lines that end before x 80, which
    // together give its text.
    std::string note;
    for (const platform::DrawOp& op : rec->opsOf(platform::DrawOp::Kind::Text)) {
        if (op.text.size() < 4 || pt(71).find(op.text) == std::string::npos) continue;
        note += (note.empty() ? "" : " ") + op.text;
        rec->setFontSize(op.fontSize);
        EXPECT_LT(op.x + rec->TextWidth(op.text), 80) << op.text;
    }
    EXPECT_EQ(note, pt(71));
    EXPECT_TRUE(hat("426.500 [mm]", true));
    EXPECT_FALSE(hat(pt(8) + "=", true));
    // A negative line brings the shear centre: ZM = 6 + 440.5.
    EXPECT_TRUE(hat(pt(278)));
    EXPECT_TRUE(hat("446.500 [mm]", true));
}

// Rows of the stress table: points past the eighth carry the stiffener's number, absent
// stiffeners leave no row, and the last point keeps its own number.
TEST_F(Querschnittsblatt, StressRowsByStiffenerNumbers) {
    auto d = kasten(1);
    blatt(d, ergebnis(13, -300, 0, {0, 2, 0, 0, 0}, 10));
    EXPECT_EQ(zeilen(),
              (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P10"}));
    blatt(d, ergebnis(16, -300, 0, {1, 2, 3, 4, 0}, 12));
    EXPECT_EQ(zeilen().size(), 12u);
    EXPECT_EQ(zeilen()[8], "P9");
    EXPECT_EQ(zeilen()[11], "P12");
    // Codes below 10 number every point in order.
    blatt(kasten(), ergebnis(3, -300, 0, {0, 0, 0, 0, 0}, 10));
    EXPECT_EQ(zeilen()[8], "P9");
}

// Six columns 28 mm apart, or seven 24.5 mm apart for an angle trolley with a secondary flange.
TEST_F(Querschnittsblatt, SixOrSevenColumns) {
    auto d = kasten(1);
    d.seite.Abmessung[15] = "0";
    blatt(d, ergebnis(114, -300, 0, {0, 0, 0, 0, 0}, 9));
    EXPECT_TRUE(hat(pt(5)));
    EXPECT_DOUBLE_EQ(text("Sigma-Z").x, 154);
    EXPECT_FALSE(hat("Sig-Y-sec"));
    d.seite.Abmessung[15] = "40";
    blatt(d, ergebnis(12, -300, 0, {0, 0, 0, 0, 0}, 9));
    EXPECT_TRUE(hat(pt(293)));
    EXPECT_DOUBLE_EQ(text("Sig-Y-sec").x, 157.5);
    // The values are scaled by 1000 and end at 24.5 j + 2.
    const DrawOp& w = text("1.07000e-1");
    rec->setFontName(w.fontName);
    rec->setFontSize(w.fontSize);
    EXPECT_NEAR(w.x + rec->TextWidth(w.text), 24.5 * 7 + 2, 1e-3);
}

// Materials, through-thickness quality at 15 mm, weld material by edition, rail weld by date.
TEST_F(Querschnittsblatt, MaterialsWeldsAndDates) {
    auto d = kasten(1);
    d.seite.Abmessung[1] = "15";
    blatt(d, ergebnis(12, -300, 0, {0, 0, 0, 0, 0}, 8));
    EXPECT_TRUE(hat(pt(10) + ":    S355J2"));
    EXPECT_TRUE(hat(pt(241)));
    d.seite.Abmessung[1] = "14.9";
    d.seite.QuMatCombo[5] = "S235JR";
    blatt(d, ergebnis(12, -300, 0, {0, 0, 0, 0, 0}, 8));
    EXPECT_FALSE(hat(pt(241)));
    EXPECT_TRUE(hat(pt(10) + "  TU:    S355J2"));
    EXPECT_DOUBLE_EQ(text(pt(10) + "  TS2:   S235JR").x, 80);
    EXPECT_TRUE(hat(pt(50)));

    d.seite.v2025 = true;
    d.seite.Abmessung[21] = "355";
    d.seite.Abmessung[6] = "50";
    d.Datum = "01.01.2024";
    EXPECT_EQ(blatt(d, ergebnis(12, -300, 0, {0, 0, 0, 0, 0}, 8)), "01.01.2024");
    EXPECT_TRUE(hat(pt(50) + ":      " + pt(89) + "  355 [N/mm**2]"));
    EXPECT_TRUE(hat(pt(73), true));
    d.Datum = "14.06.2023";
    blatt(d, ergebnis(12, -300, 0, {0, 0, 0, 0, 0}, 8));
    EXPECT_TRUE(hat(pt(74), true));
    EXPECT_FALSE(hat(pt(73), true));

    // Crane type 0: a second steel for the bottom flange; Z quality from TU = 15.
    auto k = kasten();
    k.seite.QuMatCombo[1] = "S235JR";
    blatt(k, ergebnis(1, -300, 0, {0, 0, 0, 0, 0}, 8));
    EXPECT_TRUE(hat(pt(11) + ": S235JR"));
    EXPECT_TRUE(hat(pt(235)));
    EXPECT_TRUE(hat(" =  1.16"));
}

// Mass per metre by hand: diaphragms 6 · 7.85e-3 / 2000 · (380 + 380) / 2 · (800 − 50)
// = 6.71175 kg/m, plus A · 7.85 / 1000; a rail that does not act adds its area.
TEST_F(Querschnittsblatt, MassPerMetreByHand) {
    const float diaphragmen = 6.71175f;
    struct Fall {
        int16_t code;
        const char *hoch, *breit, *schiene;
        bool mittragend;
        float zusatzfläche;
        float ausschnitt;
    } fälle[] = {
        {1, "", "", "A-Sch", false, 0, 50},
        {12, "30", "50", "A-Sch", false, 1500, 50},  // flat rail 50 x 30, Shmass from (18)
        {12, "30", "50", "A-Sch", true, 0, 50},
        {115, "", "", "A45", false, 2820, 50},  // A45 of the rail list
        {211, "", "", "A-Sch", false, 0, 0},    // two-cell: no cut-out
        {52, "", "", "A-Sch", false, 0, 0},
    };
    for (const Fall& f : fälle) {
        auto d = kasten(f.code > 10 ? 1 : 0);
        d.seite.Abmessung[10] = f.hoch;
        d.seite.Abmessung[11] = f.breit;
        d.seite.ASchiene = f.schiene;
        d.schienemittragend = f.mittragend;
        if (f.code > 10) {
            d.seite.Abmessung[15] = "40";  // secondary flange in %, never a cut-out
            d.seite.Abmessung[18] = "50";
        }
        const float md = 6 * 7.85f / 1000 / 2000 * 380 * (800 - f.ausschnitt);
        if (f.ausschnitt == 50) {
            EXPECT_NEAR(md, diaphragmen, 1e-4);
        }
        EXPECT_NEAR(solo::metermasse(d, f.code, 20000),
                    md + (20000 + f.zusatzfläche) * 7.85f / 1000, 1e-3)
            << f.code;
    }
    // The printed line of code 1: 6.71175 + 157 = 163.7.
    blatt(kasten(), ergebnis(1, -300, 0, {0, 0, 0, 0, 0}, 8));
    EXPECT_TRUE(hat("163.7 [kg/m] ", true));
}

// The engine's output read as the sheet takes it: a damaged result is not a result.
TEST_F(Querschnittsblatt, DamagedResultsGiveMessage17AndNoSheet) {
    auto voll = ergebnis(13, -300, 0, {0, 2, 0, 0, 0}, 10);
    EXPECT_EQ(werte(voll).stand, project::Querschnittswerte::Stand::gelesen);
    auto kurz = voll;
    kurz.pop_back();
    auto sechs = ergebnis(13, -300, 0, {0, 6, 0, 0, 0}, 10);
    auto wort = voll;
    wort[4] = "abc";
    for (const auto& z : {kurz, sechs, wort, ergebnis(13, -300, 0, {0, 0, 0, 0, 0}, 18)}) {
        dialoge.clear();
        rec->clear();
        const auto aus = solo::trägerergebnis0(kasten(), z);
        EXPECT_FALSE(aus.gerechnet);
        ASSERT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown()[0].text, common::messagetextlesen(17));
        EXPECT_TRUE(rec->texts().empty());
    }
    // The stored result prints into the caller's output and leaves it open.
    dialoge.clear();
    const auto aus = solo::trägerergebnis0(kasten(), voll);
    EXPECT_TRUE(aus.gerechnet);
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_TRUE(hat("HT 20"));
    EXPECT_TRUE(rec->opsOf(DrawOp::Kind::EndDoc).empty());
}

namespace {

project::Querschnittswerte mitCode(int16_t code) {
    project::Querschnittswerte w;
    w.code = code;
    return w;
}

solo::Steifenflags flaggen(std::initializer_list<int> k) {
    solo::Steifenflags f{};
    for (int i : k) f[static_cast<std::size_t>(i)] = true;
    return f;
}

}  // namespace

// Scale 70 / max(width, vertical web height), the bottom y, the sides of the two variants and
// the rail's room above the top flange.
TEST_F(Querschnittsblatt, BoxDrawingScaleBottomAndSides) {
    auto d = kasten();
    float y0 = 50, ende = 0;
    solo::zeichnekastenpunkte(d, mitCode(1), y0, ende, flaggen({}), 1);
    const float sc = 70.0f / 800;
    EXPECT_NEAR(ende, 50 + sc * (12 + 800 + 15) + 5, 1e-4);
    EXPECT_NEAR(text("P1").x, 135 + sc * 250 + 4, 1e-4);
    EXPECT_NEAR(text("P1").y, 50 + sc * 827 - 2, 1e-4);
    EXPECT_LT(text("P5").x, 135);

    rec->clear();
    d = kasten(1);
    d.seite.Abmessung[10] = "30";
    d.seite.Abmessung[11] = "50";
    y0 = 50;
    solo::zeichnekastenpunkte(d, mitCode(12), y0, ende, flaggen({}), 2);
    EXPECT_NEAR(y0, 50 + 30 * sc, 1e-4);
    EXPECT_NEAR(ende, y0 + sc * 827 + 5, 1e-4);
    EXPECT_NEAR(text("P1").x, 135 - sc * 250 - 10.5, 1e-4);
    EXPECT_GT(text("P5").x, 135);
    EXPECT_TRUE(hat("50x30"));

    // A rail of the list stands on a foot 0.6 mm high whatever the scale.
    rec->clear();
    d.seite.ASchiene = "A45";
    y0 = 50;
    solo::zeichnekastenpunkte(d, mitCode(12), y0, ende, flaggen({}), 2);
    bool fuß = false;
    for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Box))
        fuß = fuß || (std::fabs(std::fabs(op.y2 - op.y) - 0.6) < 1e-4 &&
                      std::fabs(std::fabs(op.x2 - op.x) - 125 * sc) < 1e-3);
    EXPECT_TRUE(fuß);
    EXPECT_TRUE(hat("A45"));
}

// Stiffeners: St2 follows St1 on the symmetric families only; St5 and the half profile's
// labels.
TEST_F(Querschnittsblatt, BoxDrawingStiffenerAndProfileLabels) {
    auto d = kasten();
    for (auto& s : d.steifen) s = {"60", "80", "30", "8", true};
    float y0 = 50, ende = 0;
    solo::zeichnekastenpunkte(d, mitCode(3), y0, ende, flaggen({1}), 1);
    EXPECT_TRUE(hat("P9"));
    EXPECT_TRUE(hat("P10"));
    rec->clear();
    auto w = kasten(1);
    w.steifen = d.steifen;
    solo::zeichnekastenpunkte(w, mitCode(13), y0 = 50, ende, flaggen({1}), 2);
    EXPECT_TRUE(hat("P9"));
    EXPECT_FALSE(hat("P10"));

    rec->clear();
    solo::zeichnekastenpunkte(d, mitCode(6), y0 = 50, ende, flaggen({5}), 1);
    EXPECT_NEAR(text("P9").x, 137, 1e-4);
    EXPECT_NEAR(text("P9").y, 46, 1e-4);
    EXPECT_TRUE(hat("80x30x8"));
    rec->clear();
    solo::zeichnekastenpunkte(w, mitCode(16), y0 = 50, ende, flaggen({5}), 2);
    EXPECT_TRUE(hat("P10"));

    // Codes 111 to 119: the series and size typed beside the top corner, left of X(-AL).
    rec->clear();
    w.seite.Combo1[2] = "HEB";
    w.seite.Combo1[3] = "300";
    w.hwert = {"300", "300", "11", "19", "27"};
    y0 = 50;
    solo::zeichnekastenpunkte(w, mitCode(115), y0, ende, flaggen({}), 2);
    const float sc = 70.0f / 800;
    const float AL = (300 + 380 + 6) / 2.0f;
    EXPECT_NEAR(text("HEB").x, 135 - AL * sc - 8, 1e-3);
    EXPECT_NEAR(text("HEB").y, y0 - 8, 1e-4);
    EXPECT_NEAR(text("300").y, y0 - 5, 1e-4);
    EXPECT_TRUE(hat("P13"));  // stem end of code 115: n + 9 with n = 4
    EXPECT_EQ(text("P1").fontSize, 7);
}

namespace {

// HEB 300 of the profile table.
solo::Blattdaten heb300() {
    solo::Blattdaten d = kasten(2);
    d.seite.Trägername = "HT Hänge";
    d.seite.Typ = "HEB 300";
    d.hwert = {"300", "300", "11", "19", "27", "", "", "", "", "", "", ""};
    d.seite.QuMatCombo[2] = "S235JR";
    return d;
}

}  // namespace

// The H-profile drawing: the flange width governs when wider than the clear web, small fillets
// are left out, code 110 marks the joint P7.
TEST_F(Querschnittsblatt, HProfileDrawing) {
    project::Querschnittswerte w = mitCode(102);
    w.A = 14910;
    rec->clear();
    solo::profilblatt(heb300(), w);
    const float s = 65.0f / 300;  // B 300 > hw 262
    EXPECT_NEAR(text("P1").x, 135 + s / 2 * 300 + 4, 1e-3);
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::Arc).size(), 4u);
    EXPECT_FALSE(hat("P7"));
    EXPECT_TRUE(hat("117.0 [kg/m] ", true));  // 14910 · 7.85 / 1000 = 117.04

    auto d = heb300();
    d.hwert[4] = "5";  // 5 · 65/300 = 1.08 mm: no fillet
    rec->clear();
    solo::profilblatt(d, w);
    EXPECT_TRUE(rec->opsOf(DrawOp::Kind::Arc).empty());
    EXPECT_FALSE(hat("5"));

    // Code 110: centroid and shear centre from the lower part's flange, TU/2 + zs.
    d = heb300();
    d.hwert = {"300", "300", "11", "19", "27", "", "", "12", "200", "200", "8", "16"};
    d.seite.QuMatCombo[3] = "S355J2";
    w.code = 110;
    w.zs = 200;
    w.zsmp = 200;
    rec->clear();
    solo::profilblatt(d, w);
    EXPECT_TRUE(hat("P7"));
    EXPECT_TRUE(hat("208.000 [mm]", true));
    EXPECT_TRUE(hat(pt(11) + ":    S355J2"));
}

// Every label keeps its value after it in each language: a negative two-digit principal-axis
// angle, the weld lines of a box, an angle trolley with its rail weld and cut-out, a two-cell
// box with its secondary flange and the rolled-profile sheet; nothing runs into the next text
// or off the page. German values that fit keep their fixed places.
TEST_F(Querschnittsblatt, ValuesStandAfterTheirLabelsInEveryLanguage) {
    auto box = kasten();
    box.seite.Abmessung[14] = "8";
    box.seite.doppelkehlnaht = true;
    box.ugurtnahtwert = 1;
    auto winkel = kasten(1);
    winkel.seite.Abmessung[1] = "15";
    winkel.seite.Abmessung[6] = "50";
    winkel.seite.Abmessung[18] = "50";
    winkel.seite.QuMatCombo[5] = "S235JR";
    winkel.ugurtnahtwert = 0;
    auto zweizeller = kasten(1);
    zweizeller.seite.Abmessung[15] = "40";
    zweizeller.seite.Abmessung[19] = "600";  // second web
    zweizeller.seite.Abmessung[20] = "6";
    zweizeller.seite.doppelkehlnaht = true;
    zweizeller.ugurtnahtwert = 1;
    const struct {
        const char* name;
        const solo::Blattdaten& d;
        std::vector<std::string> z;
    } blätter[] = {
        {"box", box, ergebnis(1, 420.5f, -0.25f, {0, 0, 0, 0, 0}, 8)},
        {"angle trolley", winkel, ergebnis(12, -300, -0.2f, {0, 0, 0, 0, 0}, 8)},
        {"two-cell", zweizeller, ergebnis(211, -300, 0.3f, {0, 0, 0, 0, 0}, 8)},
    };
    project::Querschnittswerte profil = mitCode(102);
    profil.A = 14910;
    // The drawings' labels (8 pt and less) are the drawings' own.
    for (const char* sprache : {"D", "E", "F"}) {
        common::drucktextelesen(texte / (std::string("EProjektPrinttxt.") + sprache));
        for (const auto& b : blätter) {
            SCOPED_TRACE(std::string(sprache) + " " + b.name);
            blatt(b.d, b.z);
            ASSERT_TRUE(hat(pt(8) + "=", true));
            EXPECT_EQ(project::test::überdeckungen(*rec, 10), std::vector<std::string>{});
        }
        SCOPED_TRACE(std::string(sprache) + " rolled profile");
        rec->clear();
        solo::profilblatt(heb300(), profil);
        ASSERT_TRUE(hat(pt(239)));
        EXPECT_EQ(project::test::überdeckungen(*rec, 10), std::vector<std::string>{});
    }
    common::drucktextelesen(texte / "EProjektPrinttxt.D");
    // German: a value that fits ends at 45; the angle and the cut-out follow their labels.
    blatt(box, blätter[0].z);
    const auto ende = [&](const DrawOp& op) {
        rec->setFontName(op.fontName);
        rec->setFontSize(op.fontSize);
        return op.x + rec->TextWidth(op.text);
    };
    const DrawOp& fläche = text("20000.0 [mm**2]");
    EXPECT_NEAR(ende(fläche) - rec->TextWidth(" [mm**2]"), 45, 1e-3);
    EXPECT_NEAR(text("-14.324 [grd]").x, ende(text(pt(8) + "=")) + common::textabstand, 1e-3);
    EXPECT_NEAR(text("50.0 [mm] ").x, ende(text(pt(233))) + common::textabstand, 1e-3);
}

// Real engine runs of a box and a rolled profile, printed as PDF from the values of the run.
TEST_F(Querschnittsblatt, RealEngineSheetsAsPdf) {
    common::test::Testordner tmp;
    common::Motorordner ordner;
    ordner.exefiles = tmp / "inst/exefiles";
    ordner.pathben = tmp / "Daten/Anna Meier";
    fs::create_directories(ordner.exefiles);
    fs::create_symlink(TORVELCALC_PROGRAMM, ordner.exefiles / "TORVELCALC");

    // Code 1 of the hand calculation without stiffeners.
    const std::vector<std::string> satz{"1", "0", "420", "12", "500", "15", "800", "6", "380", "0"};
    const auto lauf = project::querschnittrechnen(ordner, satz, {}, true);
    ASSERT_TRUE(lauf.gerechnet());
    const fs::path pdf = tmp / "kasten.pdf";
    common::druckerwählen(platform::pdfPrinterName, pdf);
    const auto aus = solo::trägerergebnis0(kasten(), lauf.werte, false, ziel);
    EXPECT_TRUE(aus.gerechnet);
    const float A = 420 * 12 + 500 * 15 + 2 * 800 * 6;
    EXPECT_NEAR(lauf.werte.A, A, 1);
    const std::string kastentext = common::test::pdftext(pdf);
    EXPECT_NE(kastentext.find("HT 20"), std::string::npos);
    EXPECT_NE(kastentext.find(pt(239)), std::string::npos);
    EXPECT_NE(kastentext.find("Sigma-X"), std::string::npos);

    // HEB 300: A and IY within 0.5 % of 149.1 cm² and 25170 cm⁴.
    const fs::path pdf2 = tmp / "profil.pdf";
    common::druckerwählen(platform::pdfPrinterName, pdf2);
    const auto lauf2 =
        project::querschnittrechnen(ordner, {"102", "0", "300", "300", "11", "19", "27"}, {}, true);
    ASSERT_TRUE(lauf2.gerechnet());
    EXPECT_NEAR(lauf2.werte.A, 14910, 14910 * 0.005);
    EXPECT_NEAR(lauf2.werte.IY, 2.517e8, 2.517e8 * 0.005);
    const auto p = solo::trägerergebnishprofil(heb300(), lauf2.werte, false, ziel);
    EXPECT_TRUE(p.gerechnet);
    const std::string profiltext = common::test::pdftext(pdf2);
    EXPECT_NE(profiltext.find("HEB 300"), std::string::npos);
    EXPECT_NE(profiltext.find("Pkt."), std::string::npos);
    EXPECT_TRUE(dialoge.shown().empty());
}

// A failure while printing ("Printererror") leaves the section not computed, except after the
// angle-trolley rail-weld line, from where failures are passed over.
TEST_F(Querschnittsblatt, PrinterErrorUnlessPastTheRailWeldLine) {
    auto d = kasten();
    d.seite.Abmessung[9] = "0";  // no diaphragm spacing: the mass cannot be formed
    const auto z = ergebnis(1, -300, 0, {0, 0, 0, 0, 0}, 8);
    EXPECT_FALSE(solo::trägerergebnis0(d, z).gerechnet);
    EXPECT_TRUE(dialoge.wasShown("Printererror"));

    dialoge.clear();
    auto w = kasten(1);
    w.seite.Abmessung[9] = "0";
    w.seite.Abmessung[6] = "50";
    const auto aus = solo::trägerergebnis0(w, ergebnis(12, -300, 0, {0, 0, 0, 0, 0}, 8));
    EXPECT_TRUE(aus.gerechnet);
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_EQ(aus.qudatum, "18.12.2026");  // no date in the label: today
    EXPECT_TRUE(hat("P8"));
}
