/*
 * Writes girder records as text files, one value per line, and checks what the record reader and
 * the printed section page make of them. The builders in the first anonymous namespace assemble a
 * record. `lies` reads it back straight away, while the page tests write it themselves and let
 * `trägerergebnisausgabe` find it through the report state. Each page test sets a `Zeichenfenster`
 * as calling form before it prints, so box drawings can be checked by their input and the other
 * output by the recorder's texts. The last part draws rolled and welded H-profiles directly, using
 * a fixture of its own.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "core/tests/Combofaelle.h"
#include "duo/files/Traegerdatensatz.h"
#include "duo/report/kapitel/Querschnittsdaten.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/pages/Hauptfenster.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Stubhauptfenster.h"
#include "sectioncalc/Kastenquerschnitt.h"
#include "sectioncalc/tests/Zeichnungsprobe.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo;
using namespace torvel::duo::bericht;
using platform::DrawOp;
using torvel::duo::bericht::test::gedruckt;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::project::test::schreibe;

namespace {

// Shared by the readers and by the test that damages the list texts. That test works on a copy in
// its own folder, so nothing here writes to this directory.
const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

// Each value ends with CR LF, the last one too. Quotes are not added here: a text value must
// already carry them in its string.
std::string datei(const std::vector<std::string>& felder) {
    std::string t;
    for (const std::string& f : felder) t += f + "\r\n";
    return t;
}

// Engine results of a section: ZS stored negative, so the shear centre follows; two points.
std::vector<std::string> ergebnis(const std::string& name, const std::string& datum) {
    // The first 16 entries run up to the shear centre's pair 12 and 580. Five zeros follow, then
    // two points of seven values each: the first starts with 0.1E-3, the second with -0.2E-3 and
    // ends with 0.05. Behind a box 15 record of 29 values this puts the centroid at index 40, ZS
    // at 41 and the shear centre at 43 and 44.
    return {"\"Meier\"",
            "\"" + datum + "\"",
            "\"" + name + "\"",
            "0.15E+02",
            "0",
            "30000",
            "9000",
            "12000",
            "3E9",
            "8E9",
            "2E9",
            "10",
            "-600",
            "-0.1",
            "12",
            "580",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0.1E-3",
            "0.2E-4",
            "0",
            "0",
            "0",
            "0",
            "0",
            "-0.2E-3",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0.05"};
}

// Box 15 with the rail over the outer web, rail A55 of the list not acting with the section.
std::vector<std::string> kasten15(const std::string& datum = "13.04.2023") {
    // The tests change this record by fixed index: 0 is the code, 13 the diaphragm spacing, 15 the
    // rail, 19 e15, and the results start at 29. A value inserted or removed here shifts all of
    // them. The minus of -15 puts the rail over the outer web, the minus of -55 picks rail A55 of
    // the list instead of a flat bar 55 wide.
    std::vector<std::string> f = {
        "-15",      "0",        "500",        "20",         "500", "16",   "1200", "8",
        "450",                                                      // head, plates
        "6",        "0",                                            // TS2, rail marker
        "0",        "10",       "2500",       "65",         "-55",  // stiffeners, td, sd, rail
        "5",        "5",        "0",          "20",         "5",    // a2, au, -, e15, a1
        "\"S355\"", "\"S235\"", "\"S355J2\"", "\"S235J2\"", "2",   "-355", "1",    "1"};
    for (const std::string& e : ergebnis("HT 15", datum)) f.push_back(e);
    return f;
}

// `br` alone decides the kind of rail: "50" is a flat bar 50 wide and 30 high, "-45" is rail A45
// of the list. The height 30 before it stays the same in both cases.
std::vector<std::string> hprofil103(const std::string& br) {
    std::vector<std::string> f = {"103",     "0",      "300",         "300",       "11",
                                  "19",      "27",     "30",          br,          "\"HEB\"",
                                  "\"300\"", "\"HT\"", "\"HEB 300\"", "\"S235JR\""};
    for (const std::string& e : ergebnis("HT 103", "01.06.2024")) f.push_back(e);
    return f;
}

// Overwrites the project's own `Girder` file, so a test that needs the sample's record has to read
// it before the first call. The fixed day 20261217 stands in as today for records without a
// readable date.
std::optional<Trägerdatensatz> lies(const Kapiteltest& t, const std::vector<std::string>& f) {
    schreibe(t.akt() / "Girder", datei(f));
    return trägerdatensatzlesen(t.akt() / "Girder", texte, 20261217);
}

// A main window that draws the box sections and notes what it was asked.
struct Zeichenfenster : project::test::Stubhauptfenster {
    // Copies are taken before the drawing call, because section and top edge come in by reference
    // and the call could change them.
    std::vector<sectioncalc::Kastenquerschnitt> kasten;
    // Shared by both kinds of section in the order they are drawn: after one box and one two-cell
    // box, the two-cell box's top edge is at index 1.
    std::vector<float> oben;
    std::vector<sectioncalc::Zweizellerquerschnitt> zweizeller;
    void zeichnequerschnitt0(sectioncalc::Kastenquerschnitt& q, float& cy0, float& cy1) override {
        kasten.push_back(q);
        oben.push_back(cy0);
        sectioncalc::zeichnequerschnitt0(q, cy0, cy1);
    }
    // Here the top edge comes by value; only the lower edge is handed back to the page.
    void zeichnequerschnitt01(sectioncalc::Zweizellerquerschnitt& q, float cy0,
                              float& cy1) override {
        zweizeller.push_back(q);
        oben.push_back(cy0);
        sectioncalc::zeichnequerschnitt01(q, cy0, cy1);
    }
};

// Labels and values are separate texts, so the value is the text printed right after its label.
// The first match counts; a label that is absent or the last text of all gives an empty string.
std::string nach(const platform::RecorderOutput& r, const std::string& text) {
    const auto t = r.texts();
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == text) return t[i + 1];
    return {};
}

// The text printed after the last text equal to the given one.
std::string nachletztem(const platform::RecorderOutput& r, const std::string& text) {
    const auto t = r.texts();
    // The test compares before it decrements, so the body sees i from size - 1 down to 1 and `t[i
    // - 1]` stays in range. With no text or a single one the body does not run.
    for (std::size_t i = t.size(); i-- > 1;)
        if (t[i - 1] == text) return t[i];
    return {};
}

// Looks for the letters anywhere in a text, so a printed word containing "inf" or "nan" would
// count as a number gone wrong too.
bool endlich(const platform::RecorderOutput& r) {
    for (const std::string& t : r.texts())
        if (t.find("inf") != std::string::npos || t.find("nan") != std::string::npos ||
            t.find("NaN") != std::string::npos)
            return false;
    return true;
}

}  // namespace

// ------------------------------------------------------------------------------ record

TEST(Trägerdatensatz, BoxWithRailOfTheListOverTheOuterWeb) {
    Kapiteltest t("Zweiträger", 1);
    const auto d = lies(t, kasten15());
    ASSERT_TRUE(d);
    // The code's sign and amount are taken apart: -15 gives code 15 here and the rail side in the
    // next check.
    EXPECT_EQ(d->c.wert(), 15);
    EXPECT_FALSE(d->schieneinnen);
    EXPECT_EQ(d->ASchieneT, "A55");
    EXPECT_FLOAT_EQ(d->br, 55);
    // A55 of the rail list: foot width (value 5) 150 mm, area (value 6) 4050 mm².
    EXPECT_FLOAT_EQ(d->bschfuss, 150);
    EXPECT_FLOAT_EQ(d->schienenfläche, 4050);
    // 30000 mm² of steel, the rail, and 1200 x 450 x 10 mm diaphragms every 2.5 m.
    const double m = 30000 * 7.85e-3 + 4050 * 7.85e-3 + 1200.0 * 450 * 10 * 0.4 * 7.85e-6;
    // Per metre: 235.5 kg of steel, 31.7925 kg of rail and 16.956 kg of diaphragms, the factor 0.4
    // being one diaphragm per 2.5 m. The second check holds the sum as a plain number, so a slip
    // in the formula above would show.
    EXPECT_NEAR(d->metergewicht, m, 1e-3);
    EXPECT_NEAR(d->metergewicht, 284.2485, 1e-3);
    EXPECT_FLOAT_EQ(d->fynaht, 355);
    EXPECT_EQ(d->durchgeschweißt, 1);
    EXPECT_EQ(d->doppelkehlnaht, 1);
    EXPECT_FLOAT_EQ(d->e15, 20);
    EXPECT_FLOAT_EQ(d->e18, 2);
    EXPECT_EQ(d->m[3], "S235J2");
    EXPECT_EQ(d->datum, 20230413);
    EXPECT_EQ(d->name, "HT 15");
    // Stored as -600. The minus only announces that the shear centre's two values follow; the
    // value itself is read as an amount.
    EXPECT_FLOAT_EQ(d->ZS, 600);
    EXPECT_FLOAT_EQ(d->YM, 12);
    EXPECT_FLOAT_EQ(d->ZM, 580);
    ASSERT_EQ(d->punkte.size(), 2u);
    // The last value of the last point shows that the reader is still in step after all the values
    // before it.
    EXPECT_FLOAT_EQ(d->punkte[1][6], 0.05f);
    EXPECT_FLOAT_EQ(d->bezug, 16);
}

TEST(Trägerdatensatz, FamiliesAndEdges) {
    Kapiteltest t("Zweiträger", 1);
    {  // the sample's girder: rail acting with the section, three items after the marker
        // This block has to stay first: it reads the sample's own file, which the blocks below
        // overwrite through `lies`.
        const auto d = trägerdatensatzlesen(t.akt() / "Girder", texte, 20261217);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->c.wert(), 11);
        EXPECT_TRUE(d->schieneinnen);
        EXPECT_EQ(d->k, 1);
        EXPECT_EQ(d->ASchieneT, "A-Sch");
        EXPECT_FLOAT_EQ(d->fynaht, 235);
        EXPECT_NEAR(d->metergewicht, 37800 * 7.85e-3 + 1200.0 * 450 * 10 * 0.4 * 7.85e-6, 1e-3);
        EXPECT_EQ(d->name, "HT 500");
        EXPECT_EQ(d->punkte.size(), 8u);
    }
    {  // a flat rail not acting: hr x br
        auto f = kasten15();
        // Without the minus the same field is a flat bar's width, so the area is 65 x 50 = 3250
        // mm² instead of the list's 4050.
        f[15] = "50";
        const auto d = lies(t, f);
        EXPECT_EQ(d->ASchieneT, "A-Sch");
        EXPECT_NEAR(d->metergewicht, 235.5 + 65 * 50 * 7.85e-3 + 16.956, 1e-3);
    }
    {  // no diaphragm spacing: no diaphragms; ZS stored positive: the shear centre is the centroid
        auto f = kasten15();
        f[13] = "0";
        f[41] = "600";
        // A positive ZS has no shear centre values after it, so 12 and 580 must leave the record
        // as well; otherwise the reader would take them for the values that follow. YM and ZM then
        // repeat the centroid, 10 and 600.
        f.erase(f.begin() + 43, f.begin() + 45);
        const auto d = lies(t, f);
        EXPECT_NEAR(d->metergewicht, 235.5 + 4050 * 7.85e-3, 1e-3);
        EXPECT_FLOAT_EQ(d->YM, 10);
        EXPECT_FLOAT_EQ(d->ZM, 600);
        EXPECT_EQ(d->punkte.size(), 2u);
    }
    {  // code 3: one stiffener record stands for the pair 1 and 2
        // The 40, 60, 60 and 8 appear once in the record and must turn up at index 1 and at index
        // 2, while index 3 stays 0. Where a date could stand there is "x", and the record ends
        // with its name, so the day passed in is used and no points are read.
        const auto d =
            lies(t, {"3",        "0", "500", "20",      "500",     "16",    "1200",  "8",
                     "450",      "1", "1",   "40",      "60",      "60",    "8",     "10",
                     "2500",     "0", "0",   "5",       "6",       "0",     "300",   "\"S235\"",
                     "\"S355\"", "0", "0",   "\"Z25\"", "\"1.0\"", "\"M\"", "\"x\"", "\"K3\""});
        ASSERT_TRUE(d);
        for (std::size_t i : {1u, 2u}) {
            EXPECT_EQ(d->stindex[i], static_cast<int16_t>(i));
            EXPECT_EQ(d->sth[i], 40);
            EXPECT_EQ(d->stl2[i], 60);
            EXPECT_EQ(d->stdi[i], 8);
        }
        EXPECT_EQ(d->stindex[3], 0);
        EXPECT_EQ(d->zq, "Z25");
        EXPECT_EQ(d->gsm, "1.0");
        EXPECT_EQ(d->datum, 20261217);  // no date: today
        EXPECT_EQ(d->name, "K3");
        EXPECT_TRUE(d->punkte.empty());  // nothing after the name
    }
    {  // rolled 103: flat rail adds nothing, rail A45 of the list its area
        // The flat bar of 30 x 50 is in the record, yet the weight stays 30000 x 7.85e-3 = 235.5
        // and the rail has no name. Only the list rail below adds its area, 2820 mm² or 22.137
        // kg/m.
        auto d = lies(t, hprofil103("50"));
        EXPECT_EQ(d->ASchieneT, "");
        EXPECT_NEAR(d->metergewicht, 235.5, 1e-3);
        EXPECT_EQ(d->profil, "HEB 300");
        EXPECT_FLOAT_EQ(d->TU, 19);
        d = lies(t, hprofil103("-45"));
        EXPECT_EQ(d->ASchieneT, "A45");
        EXPECT_FLOAT_EQ(d->br, -45);
        EXPECT_NEAR(d->metergewicht, 235.5 + 2820 * 7.85e-3, 1e-3);
    }
    {  // more than 17 points: the first 17
        auto f = kasten15();
        // With the two points of the record this makes 22, five more than are kept.
        for (int i = 0; i < 20 * 7; ++i) f.push_back("0.001");
        EXPECT_EQ(lies(t, f)->punkte.size(), 17u);
    }
    // Missing, or ending before the date: nothing.
    EXPECT_FALSE(trägerdatensatzlesen(t.akt() / "fehlt", texte, 20261217));
    auto f = kasten15();
    // 29 values are exactly the section's own data, so the record stops just before the name and
    // date of the results. That counts as no record at all, not as one dated today.
    f.resize(29);
    EXPECT_FALSE(lies(t, f));
}

// ------------------------------------------------------------------------------ page

TEST(Querschnittsdaten, BoxPageOfBothGirders) {
    Kapiteltest t("Zweiträger", 1);
    Zeichenfenster haupt;
    // Box sections are drawn by the calling form, so it has to be set before the first print and
    // must outlive the last one.
    t.z.rufendeform = &haupt;
    schreibe(t.akt() / "Girder", datei(kasten15()));
    // `drucken` hands back a reference, so the checks on one page are made before the next page is
    // printed.
    const auto& r = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
    EXPECT_EQ(t.z.trägerqtyp.wert(), 15);
    const auto* titel = r.findText("HT 15 (1)");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->fontSize, 20);
    EXPECT_NEAR(titel->pageX, 20, 1e-6);
    const auto* form = r.findText("Querschnitt: Kasten Schiene über Steg, St1, St2, St3, St4");
    ASSERT_TRUE(form);
    // Rail over the outer web: girder 1 is drawn with the rail web on the left.
    ASSERT_EQ(haupt.kasten.size(), 1u);
    // The same record gives 2 for girder 1 and 1 for girder 2 further down: the side depends on
    // the girder number together with the code's sign.
    EXPECT_EQ(haupt.kasten[0].brindex, 2);
    // The drawing starts 12 mm below the line with the form's name; a two-cell box starts 17 mm
    // below it.
    EXPECT_NEAR(haupt.oben[0], form->y + 12, 1e-4);
    EXPECT_EQ(haupt.kasten[0].ASchieneT, "A55");
    // The window gets the rail's width as an amount. The record's -55 has already been split into
    // the name A55 and the width 55.
    EXPECT_FLOAT_EQ(haupt.kasten[0].bsch, 55);
    EXPECT_FLOAT_EQ(haupt.kasten[0].bschfuss, 150);
    EXPECT_FLOAT_EQ(haupt.kasten[0].zs, 600);

    EXPECT_NEAR(gedruckt(nach(r, "Metergewicht =")), 284.2, 1e-9);
    EXPECT_TRUE(r.findText("Die Schiene ist nicht mittragend."));
    // The page measures from another edge than the record: with TU = 16 half the plate, 8 mm, is
    // added to both heights, 600 to 608 and 580 to 588.
    EXPECT_NEAR(gedruckt(nach(r, "ZS   = ")), 608, 1e-9);  // 600 + TU / 2
    EXPECT_NEAR(gedruckt(nach(r, "ZM   = ")), 588, 1e-9);
    EXPECT_NEAR(gedruckt(nach(r, "Hauptachsenwinkel =")), -5.73, 1e-9);  // -0.1 rad, 3 decimals
    EXPECT_TRUE(r.findText("Werkstoff  TS2:  S235J2"));
    EXPECT_TRUE(r.findText("Schweißnähte:      Streckgrenze Schweißgut  355 [N/mm**2]"));
    EXPECT_NE(nach(r, "Naht TO - TS1 =").find("durchgeschweißt; Doppelkehlnaht"),
              std::string::npos);
    // Dated before 14 April 2023: the effective weld in mm.
    EXPECT_NE(nach(r, "Effektive Naht ").find(" [mm]"), std::string::npos);
    EXPECT_NEAR(gedruckt(nach(r, "Zwischenbiegung =")), 20, 1e-9);
    // Secondary bending: 7 columns; the stresses times 1000.
    EXPECT_TRUE(
        r.findText("Einheitsspannungen x 1000 in den Spannungspunkten, mit Zwischenbiegung"));
    EXPECT_TRUE(r.findText("Sig-Y-sec"));
    // P2 can stand on the page more than once, so the last one is taken as the table's row.
    // -0.2E-3 times 1000 is -0.2, printed as -2.0...e-1, hence the checks on both ends of the
    // text.
    const std::string sigma = nachletztem(r, "P2");  // -0.2E-3 times 1000
    EXPECT_EQ(sigma.rfind("-2.0", 0), 0u) << sigma;
    EXPECT_EQ(sigma.substr(sigma.size() - 3), "e-1") << sigma;
    EXPECT_TRUE(endlich(r));

    // Girder 2 without a file of its own takes girder 1's, its rail web on the right.
    t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 2); });
    ASSERT_EQ(haupt.kasten.size(), 2u);
    EXPECT_EQ(haupt.kasten[1].brindex, 1);
}

TEST(Querschnittsdaten, PageVariantsByCodeDateAndSecondaryBending) {
    Kapiteltest t("Zweiträger", 1);
    Zeichenfenster haupt;
    t.z.rufendeform = &haupt;
    // One day after the other box record's date, and the first day on which the weld line shows
    // per cent instead of mm. The first page below cannot show this, as code 55 has no such line;
    // the second one, with code 15, does.
    auto f = kasten15("14.04.2023");
    f[0] = "55";  // a form between 31 and 109
    f[19] = "0";  // e15
    schreibe(t.akt() / "Girder", datei(f));
    const auto& r = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 2); });
    ASSERT_EQ(haupt.kasten.size(), 1u);
    EXPECT_EQ(haupt.kasten[0].brindex, 1);
    EXPECT_TRUE(r.findText("Werkstoff  TS :  S355J2"));
    // With e15 at 0 the heading ends here and the table has no secondary stress column, unlike the
    // box page with e15 = 20.
    EXPECT_TRUE(r.findText("Einheitsspannungen x 1000 in den Spannungspunkten"));
    EXPECT_FALSE(r.findText("Sig-Y-sec"));
    EXPECT_FALSE(r.findText("Effektive Naht ", true));  // code 55 prints no e18
    EXPECT_TRUE(r.findText("Spannung aus Zwischenbiegung:  0   [N/mm**2] "));

    f[0] = "15";
    // From here on e15 takes the values 100 and 150. Within the codes that have the line, 0 prints
    // a plain 0, 100 leaves the line out, and 150 prints a stress and a stiffener spacing.
    f[19] = "100";
    schreibe(t.akt() / "Girder", datei(f));
    const auto& r2 = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
    EXPECT_NE(nach(r2, "Nahtwirksamkeit ").find(" [%]"), std::string::npos);
    EXPECT_FALSE(r2.findText("Spannung aus Zwischenbiegung:", true));  // only 31 to 299

    f[0] = "40";
    schreibe(t.akt() / "Girder", datei(f));
    const auto& r3 = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
    EXPECT_FALSE(r3.findText("Spannung aus Zwischenbiegung:", true));  // e15 = 100
    f[19] = "150";
    schreibe(t.akt() / "Girder", datei(f));
    const auto& r4 = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
    // Above 100: the last point's secondary stress and the stiffener spacing.
    EXPECT_TRUE(r4.findText("Spannung aus Zwischenbiegung:  50.0   [N/mm**2] "));
    EXPECT_NEAR(gedruckt(nach(r4, "Quersteifenabstand =")), 150, 1e-9);
}

TEST(Querschnittsdaten, HalfProfileChordAndTwoCellBoxThroughTheMainWindow) {
    Kapiteltest t("Zweiträger", 1);
    Zeichenfenster haupt;
    t.z.rufendeform = &haupt;
    // The half profile's five sizes, 300, 150, 7.1, 10.7 and 15, stand in quotes between the rail
    // marker and the stiffener count. The indexes that hold for `kasten15` therefore do not hold
    // behind them.
    std::vector<std::string> f = {
        "115", "0",       "500",      "20",       "500",      "16",       "1200",     "8",
        "450", "6",       "0",        "\"300\"",  "\"150\"",  "\"7.1\"",  "\"10.7\"", "\"15\"",
        "0",   "10",      "2500",     "65",       "50",       "5",        "5",        "0",
        "20",  "4",       "\"S355\"", "\"S235\"", "\"S355\"", "\"S235\"", "2",        "0",
        "1",   "\"IPE\"", "\"300\"",  "\"S275\""};
    for (const std::string& e : ergebnis("HT 115", "01.06.2024")) f.push_back(e);
    schreibe(t.akt() / "Girder", datei(f));
    const auto& r = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
    ASSERT_EQ(haupt.kasten.size(), 1u);
    const auto& q = haupt.kasten[0];
    EXPECT_EQ(q.brindex, 1);
    EXPECT_FLOAT_EQ(q.H, 300);
    EXPECT_FLOAT_EQ(q.B, 150);
    // The quoted sizes must arrive as numbers, including the decimals with a point, while "IPE"
    // stays a text.
    EXPECT_FLOAT_EQ(q.S, 7.1f);
    EXPECT_FLOAT_EQ(q.T, 10.7f);
    EXPECT_EQ(q.Htext1, "IPE");
    EXPECT_EQ(q.ASchieneT, "A-Sch");
    const auto* form = r.findText("Querschnitt: Kasten mit H-Profil-Hälfte, St1, St2, St3, St4");
    ASSERT_TRUE(form);
    EXPECT_NEAR(haupt.oben[0], form->y + 12, 1e-4);
    EXPECT_TRUE(r.findText("Werkstoff  H-Pr:  S275"));
    EXPECT_NE(nach(r, "H-Pr. - TS1 =").find("Doppelkehlnaht Profil; Kehlnaht"), std::string::npos);
    EXPECT_NE(nach(r, "Nahtwirksamkeit ").find(" [%]"), std::string::npos);

    // A two-cell record has the third top flange's width 350 after the rail marker and its web
    // height 800 before it, as the checks on `brog3` and `hst` show.
    f = {"311",      "0",        "500",      "16",       "900",      "16", "800", "8", "450",
         "8",        "0",        "350",      "12",       "500",      "8",  "250", "0", "10",
         "2500",     "30",       "50",       "5",        "5",        "0",  "20",  "4", "\"S355\"",
         "\"S235\"", "\"S355\"", "\"S235\"", "\"S275\"", "\"S460\"", "0",  "0",   "0"};
    for (const std::string& e : ergebnis("HT 311", "01.06.2024")) f.push_back(e);
    // Girder 2 gets a file of its own, so it no longer falls back to girder 1's, which still holds
    // the code 115 record.
    schreibe(t.akt() / "Girder2", datei(f));
    const auto& r2 = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 2); });
    ASSERT_EQ(haupt.zweizeller.size(), 1u);
    EXPECT_EQ(haupt.zweizeller[0].fall1, 2);
    EXPECT_FLOAT_EQ(haupt.zweizeller[0].brog3, 350);
    EXPECT_FLOAT_EQ(haupt.zweizeller[0].hst, 800);
    const auto* form2 = r2.findText("Querschnitt: Zweizeller, ohne Steifen");
    ASSERT_TRUE(form2);
    EXPECT_NEAR(haupt.oben[1], form2->y + 17, 1e-4);
    EXPECT_TRUE(r2.findText("Werkstoff  TS3:   S460"));
    EXPECT_NE(nach(r2, "Naht TO - TS3 =").find("Kehlnaht"), std::string::npos);
    EXPECT_TRUE(endlich(r2));
}

TEST(Querschnittsdaten, RolledProfilePageAndNoComboFile) {
    Kapiteltest t("Zweiträger", 1);
    Zeichenfenster haupt;
    t.z.rufendeform = &haupt;
    schreibe(t.akt() / "Girder", datei(hprofil103("-45")));
    const auto& r = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
    // The window's box drawing is not called for a rolled profile; the page draws it another way.
    EXPECT_TRUE(haupt.kasten.empty());
    EXPECT_TRUE(r.findText("HEB 300"));
    EXPECT_TRUE(r.findText("A45"));
    EXPECT_FALSE(r.findText("Stegwinkel = ", true));
    EXPECT_NEAR(gedruckt(nach(r, "Metergewicht =")), 257.6, 1e-9);  // 235.5 + 22.137
    EXPECT_TRUE(r.findText("Werkstoff :  S235JR"));
    EXPECT_TRUE(r.findText("Einheitsspannungen x 1000 in den Spannungspunkten"));
    EXPECT_TRUE(endlich(r));

    // A plate section without the language file's section list: "Printererror", the page
    // keeps what was printed.
    schreibe(t.akt() / "Girder", datei(kasten15()));
    // No list text file has this ending. The title is printed before the section's name is looked
    // up and the weight after it, which is why the first is found and the second is not.
    t.z.projekt.printersprache = "X";
    const auto& r2 = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
    EXPECT_TRUE(r2.findText("HT 15 (1)"));
    EXPECT_FALSE(r2.findText("Metergewicht =", true));
    ASSERT_EQ(t.dialoge.shown().size(), 1u);
    EXPECT_EQ(t.dialoge.shown()[0].text, "Printererror");
}

// The section form's name from good, cut and damaged list-text files: no line without it.
TEST(Querschnittsdaten, FormNameOfGoodCutAndDamagedListTextFiles) {
    Kapiteltest t("Zweiträger", 1);
    Zeichenfenster haupt;
    t.z.rufendeform = &haupt;
    schreibe(t.akt() / "Girder", datei(kasten15()));
    const fs::path eigene = t.ordner.path() / "texte";
    // The whole directory is copied because the page needs its other files too; only `Combo.X` is
    // written anew for each case.
    fs::copy(texte, eigene);
    t.z.projekt.pathtext = eigene;
    t.z.projekt.printersprache = "X";
    // Each case pairs a kind of damage with the name expected for code 15. An empty name stands
    // for a file that yields none.
    for (const auto& [fall, name] : core::test::zieltexte) {
        const std::string inhalt = core::test::combodatei(fall, 1, 15);
        SCOPED_TRACE(inhalt);
        schreibe(eigene / "Combo.X", inhalt);
        const auto& r = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
        std::vector<std::string> formzeilen;
        for (const std::string& text : r.texts())
            if (text.rfind("Querschnitt:", 0) == 0) formzeilen.push_back(text);
        // Compares the complete list, so a line printed twice or with a cut name fails as well as
        // an absent one. Where no name is expected, not even the label may be printed.
        EXPECT_EQ(formzeilen, *name ? std::vector<std::string>{std::string("Querschnitt: ") + name}
                                    : std::vector<std::string>{});
        // Unlike a file that is absent altogether, a damaged one does not stop the page: the
        // weight still follows and no message is shown.
        EXPECT_TRUE(r.findText("Metergewicht =", true));
        EXPECT_TRUE(t.dialoge.shown().empty());
    }
}

// A printed text with the page span it covers.
struct Stück {
    double links, rechts, y;
    int seite;
    std::string text;
};

// Width depends on the font, so each text's font is set on the recorder again before it is
// measured. This changes the recorder's current font, which is why it is not passed as const.
// Empty texts are left out, as they cover nothing.
std::vector<Stück> textstücke(platform::RecorderOutput& r) {
    std::vector<Stück> stücke;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Text)) {
        if (op.text.empty()) continue;
        r.setFontName(op.fontName);
        r.setFontSize(op.fontSize);
        stücke.push_back({op.pageX, op.pageX + r.TextWidth(op.text), op.pageY, op.page, op.text});
    }
    return stücke;
}

// Two texts on one line of one page run into each other.
void nichtüberlappend(const std::vector<Stück>& stücke) {
    // Compares each pair once and only if both heights agree within 1e-6 mm. Texts that just touch
    // are allowed, and since the pairs may come in any order, either one may be the left one.
    for (std::size_t i = 0; i < stücke.size(); ++i)
        for (std::size_t j = i + 1; j < stücke.size(); ++j)
            if (stücke[i].seite == stücke[j].seite && std::abs(stücke[i].y - stücke[j].y) < 1e-6) {
                EXPECT_TRUE(stücke[i].rechts <= stücke[j].links + 1e-6 ||
                            stücke[j].rechts <= stücke[i].links + 1e-6)
                    << "'" << stücke[i].text << "' and '" << stücke[j].text << "'";
            }
}

// The diaphragm line of both kinds of its last value (box: 233 in per cent; HängeZ's box
// below code 10: 243 in mm) in every print language: no text runs into the next one and none
// beyond the footer's right edge; a value that would moves to the next line. Over the whole
// section page no two texts of one line meet (HängeZ's bottom flange has a Z quality, whose
// English and French labels are longer than the 50 mm before the quality).
TEST(Querschnittsdaten, DiaphragmLineTextsNeitherOverlapNorRunPastTheLine) {
    for (const auto& [projekt, krantyp] : {std::pair{"Zweiträger", 1}, {"HängeZ", 3}})
        for (const char* sprache : {"D", "E", "F"}) {
            SCOPED_TRACE(std::string(projekt) + " " + sprache);
            Kapiteltest t(projekt, static_cast<int16_t>(krantyp));
            Zeichenfenster haupt;
            t.z.rufendeform = &haupt;
            t.z.projekt.printersprache = sprache;
            // The print texts are shared state behind `drucktext`. Loading the language before
            // printing makes the page and the expected labels below come from the same file.
            common::drucktextelesen(texte / (std::string("ZProjektPrinttxt.") + sprache));
            auto& r = t.drucken([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); });
            const DrawOp* dicke = r.findText(common::drucktext(231));
            ASSERT_TRUE(dicke);
            double rechts = 0;
            for (const DrawOp& op : r.opsOf(DrawOp::Kind::Box))
                if (std::abs(op.x2 - op.x - 175) < 1e-6) rechts = op.pageX2;
            ASSERT_GT(rechts, 0);
            const std::vector<Stück> alle = textstücke(r);
            std::vector<Stück> zeile;
            // Takes the texts from the label's own height to 12 mm below it, so that a value moved
            // to the next line is checked too.
            std::copy_if(alle.begin(), alle.end(), std::back_inserter(zeile), [&](const Stück& s) {
                return s.seite == dicke->page && s.y >= dicke->pageY - 1e-6 &&
                       s.y <= dicke->pageY + 12;
            });
            // Makes sure the line's last label was caught; without it the width check could pass
            // on a line that was cut short.
            const std::string letzter = common::drucktext(krantyp == 3 ? 243 : 233);
            EXPECT_TRUE(std::any_of(zeile.begin(), zeile.end(),
                                    [&](const Stück& s) { return s.text == letzter; }));
            for (const Stück& s : zeile) EXPECT_LE(s.rechts, rechts) << s.text;
            if (krantyp == 3) {
                EXPECT_TRUE(r.findText(common::drucktext(235)));
            }
            // Takes the texts of the whole page, not just the diaphragm line.
            nichtüberlappend(alle);
        }
}

TEST(Querschnittsdaten, SamplePageAsPdf) {
    Kapiteltest t("Zweiträger", 1);
    Zeichenfenster haupt;
    t.z.rufendeform = &haupt;
    const fs::path pdf = t.ordner.path() / "querschnitt.pdf";
    t.pdf([](Berichtszustand& z) { trägerergebnisausgabe(z, 1); }, pdf);
    QProcess p;
    // Needs `pdftotext` in the search path. `-layout` keeps the columns side by side, so value and
    // unit stay together as in "313.7 [kg/m]", and "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const std::string text = p.readAllStandardOutput().toStdString();
    // 313.7 is the sample's 37800 x 7.85e-3 = 296.73 plus 16.956 for the diaphragms, rounded to
    // one decimal.
    for (const char* s : {"HT 500 (1)", "Querschnitt: Kasten Schiene über Steg, ohne Steifen",
                          "Metergewicht =", "313.7 [kg/m]", "Schotte", "P8", "Sigma-X"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    // Girder 2 of its own: a rolled profile with a rail of the list.
    schreibe(t.akt() / "Girder2", datei(hprofil103("-45")));
    const fs::path pdf2 = t.ordner.path() / "hprofil.pdf";
    t.pdf([](Berichtszustand& z) { trägerergebnisausgabe(z, 2); }, pdf2);
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf2.string()), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const std::string text2 = p.readAllStandardOutput().toStdString();
    for (const char* s : {"HT 103 (2)", "HEB 300", "A45", "257.6 [kg/m]", "S235JR"})
        EXPECT_NE(text2.find(s), std::string::npos) << s << "\n" << text2;
    // For looking at the pages by eye: if the variable names an existing directory, both files are
    // copied there over older ones. Failed text checks above do not prevent this, since they let
    // the test go on.
    if (const char* ansicht = std::getenv("TORVEL_ANSICHT"))
        for (const fs::path& d : {pdf, pdf2})
            fs::copy_file(d, fs::path(ansicht) / d.filename(),
                          fs::copy_options::overwrite_existing);
}

// ------------------------------------------------------------------------------ H-profile

namespace {

// Recorder, message list and search helpers come from the base class; this one adds the report
// state and calls the drawing function without a page around it.
class Hprofilzeichnung : public sectioncalc::probe::Zeichnung {
  protected:
    Berichtszustand z;
    void SetUp() override {
        Zeichnung::SetUp();
        // The default locale holds for the whole process, so `TearDown` sets it to C for the tests
        // that run afterwards.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        z.projekt.pathtext = texte;
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // The profile of code c with its top at y = 40.
    float zeichne(int16_t c, float B, float T, float S, float H, float R, float hr, float br,
                  float& BU, float& TU, float HL = 0, float SU = 0, float RU = 0, float ZS = 0) {
        z.trägerqtyp = c;
        float y = 40;
        zeichnehprofilträger(z, y, B, T, S, H, R, hr, br, ZS, BU, TU, HL, SU, RU);
        return y;
    }
};

}  // namespace

TEST_F(Hprofilzeichnung, RolledProfileWithoutRail) {
    float BU = 0, TU = 0;
    const float y = zeichne(102, 300, 19, 11, 300, 27, 0, 0, BU, TU);
    EXPECT_FLOAT_EQ(y, 40);
    EXPECT_FLOAT_EQ(BU, 300);
    EXPECT_FLOAT_EQ(TU, 19);
    // The larger of flange width and clear web height becomes 65 mm on paper. The clear height is
    // 300 - 2 x 19 = 262, so B = 300 decides, and the flange spans 135 - 32.5 to 135 + 32.5.
    const double k = 65.0 / 300;  // B 300 above hw 262
    EXPECT_TRUE(hatBox(102.5, 40, 167.5, 40 + 19 * k, 1e-3));
    EXPECT_TRUE(hatBox(102.5, 40 + 281 * k, 167.5, 40 + 65, 1e-3));
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::Arc).size(), 4u);
    EXPECT_TRUE(hat("27"));
    EXPECT_FALSE(hat("P7"));
    // The labels keep fixed distances on paper whatever the scale: P1 is 4 mm right of the flange
    // edge at 167.5, P5 starts 10.5 mm left of the edge at 102.5.
    EXPECT_NEAR(label("P1").pageX, 171.5, 1e-4);
    EXPECT_NEAR(label("P1").pageY, 40 + 65 - 2, 1e-4);
    EXPECT_NEAR(label("P5").pageX, 92, 1e-4);
    EXPECT_NEAR(mitte(label("300")), 97.5, 0.01);
    // The bottom flange's thickness is dimensioned, the top one's not.
    EXPECT_FALSE(rec->findText("x", true));
}

TEST_F(Hprofilzeichnung, ScaleByTheLargerOfFlangeAndWeb) {
    float BU = 0, TU = 0;
    zeichne(102, 220, 19, 9, 600, 24, 0, 0, BU, TU);
    // Now the web decides: 600 - 2 x 19 = 562 is more than 220. It is the clear height that
    // becomes 65 mm, so the whole profile is a little taller, 69.395 mm.
    const double k = 65.0 / 562;
    EXPECT_TRUE(hatBox(135 - 110 * k, 40 + 581 * k, 135 + 110 * k, 40 + 600 * k, 1e-3));
    EXPECT_NEAR(600 * k, 69.395, 1e-3);
    rec->clear();
    zeichne(102, 262, 19, 9, 300, 24, 0, 0, BU, TU);  // B equal to hw
    EXPECT_TRUE(hatBox(135 - 32.5, 40, 135 + 32.5, 40 + 19 * 65.0 / 262, 1e-3));
}

TEST_F(Hprofilzeichnung, FlatRailAndRailOfTheList) {
    float BU = 0, TU = 0;
    const float y = zeichne(103, 300, 19, 11, 300, 27, 30, 50, BU, TU);
    // The rail takes 30 x 65 / 300 = 6.5 mm, so the profile's top lies at 46.5 and the rail stands
    // on it.
    const double k = 65.0 / 300, yT = 40 + 30 * k;
    EXPECT_NEAR(y, yT, 1e-4);  // moved down by the rail
    EXPECT_TRUE(hatBox(135 - 25 * k, yT - 30 * k, 135 + 25 * k, yT, 1e-3));
    const auto& t = label("50x30");
    EXPECT_NEAR(t.pageY, yT - 15 * k - 5.5, 1e-4);
    // The label ends 0.5 mm left of the rail, so its start depends on its width, which has to be
    // measured in its own font.
    rec->setFontName(t.fontName);
    rec->setFontSize(t.fontSize);
    EXPECT_NEAR(t.pageX + rec->TextWidth("50x30"), 135 - 25 * k - 0.5, 1e-3);
    EXPECT_TRUE(hatLinie(135, yT - 15 * k, 135 - 25 * k - 3, yT - 15 * k - 2, 1e-3));

    rec->clear();
    zeichne(103, 300, 19, 11, 300, 27, 65, -45, BU, TU);
    // A45: head 45, height 55, foot 125; the profile below the stored height.
    const double yT2 = 40 + 65 * k;
    EXPECT_TRUE(hat("A45"));
    // The head takes the upper half of the height, 27.5 of 55. The foot's thickness and the web's
    // width are 1 mm on paper and do not follow the scale.
    EXPECT_TRUE(hatBox(135 - 22.5 * k, yT2 - 55 * k, 135 + 22.5 * k, yT2 - 27.5 * k, 1e-3));
    EXPECT_TRUE(hatBox(135 - 62.5 * k, yT2 - 1, 135 + 62.5 * k, yT2, 1e-3));
    EXPECT_TRUE(hatBox(134.5, yT2 - 27.5 * k, 135.5, yT2 - 1, 1e-3));

    rec->clear();
    zeichne(103, 300, 19, 11, 300, 27, 30, 0, BU, TU);  // no rail, but line and text
    // The three boxes belong to the profile; a rail of width 0 adds none.
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::Box).size(), 3u);
    EXPECT_TRUE(hat("0x30"));
}

TEST_F(Hprofilzeichnung, WeldedLowerPart) {
    float BU = 200, TU = 30;
    const float y = zeichne(110, 300, 20, 11, 400, 0.5f, 0, 0, BU, TU, 100, 10, 5, 150);
    EXPECT_FLOAT_EQ(y, 40);
    EXPECT_FLOAT_EQ(BU, 200);
    EXPECT_FLOAT_EQ(TU, 30);
    // The clear height between the flanges is 400 - 20 - 30 = 350, more than B = 300, so it sets
    // the scale. The joint lies above the bottom flange and the welded web piece: 400 - 30 - 100 =
    // 270 below the top.
    const double k = 65.0 / 350, yB = 40 + 400 * k, yJ = 40 + 270 * k;
    EXPECT_TRUE(hatBox(135 - 100 * k, yB - 30 * k, 135 + 100 * k, yB, 1e-3));
    EXPECT_NEAR(label("P1").pageY, yB - 2, 1e-4);
    EXPECT_NEAR(label("P5").pageY, yB - 2, 1e-4);
    // P5 stands at the bottom but is placed from the top flange's edge, half of B = 300, although
    // the bottom flange is only 200 wide.
    EXPECT_NEAR(label("P5").pageX, 135 - 150 * k - 10.5, 1e-4);
    EXPECT_NEAR(label("P7").pageX, 141, 1e-4);
    EXPECT_NEAR(label("P7").pageY, yJ - 1.5, 1e-4);
    EXPECT_TRUE(hatLinie(135 - 150 * k - 1, yJ, 135 + 5, yJ, 1e-3));
    // RU scaled to 0.93 mm: its arcs but no radius label; R = 0.5 still gets its label.
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::Arc).size(), 4u);
    EXPECT_FALSE(hat("5"));
    EXPECT_TRUE(hat("0.5"));
    // Centroid 150 above the middle of the 30 mm bottom flange.
    const double yc = yB - (15 + 150) * k;
    EXPECT_TRUE(hatLinie(135, yc, 140, yc, 1e-3));
}

TEST_F(Hprofilzeichnung, SectionOfNoSizeDrawsNothing) {
    float BU = 7, TU = 8;
    // B is 0 and the clear height 20 - 2 x 10 is 0 as well, so there is nothing to divide 65 by.
    // The function must report this before it draws or writes to `BU` and `TU`, which keep 7 and
    // 8.
    const float y = zeichne(102, 0, 10, 5, 20, 0, 0, 0, BU, TU);
    EXPECT_FLOAT_EQ(y, 40);
    EXPECT_FLOAT_EQ(BU, 7);
    EXPECT_FLOAT_EQ(TU, 8);
    EXPECT_TRUE(rec->ops().empty());
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].text, "Printererror");
}
