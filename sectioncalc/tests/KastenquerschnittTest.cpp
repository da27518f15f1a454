#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>

#include "sectioncalc/Hprofilquerschnitt.h"
#include "sectioncalc/Kastenbild.h"
#include "sectioncalc/Kastenquerschnitt.h"
#include "sectioncalc/tests/Zeichnungsprobe.h"

using namespace torvel;
using namespace torvel::sectioncalc;
using namespace torvel::sectioncalc::probe;

namespace {

// The two-cell girder of the report's example: the second cell's plate projects 4 mm beyond the
// bottom flange, so the width measure is 904 mm, drawn 70 mm wide.
Zweizellerquerschnitt zweizeller(int fall) {
    Zweizellerquerschnitt q;
    q.qtyp = 311;
    q.fall1 = fall;
    q.brog = 500, q.brug = 900, q.dog = 16, q.dug = 16, q.dst1 = 8, q.dst2 = 8, q.hst = 800,
    q.abst = 450;
    q.dst3 = 8, q.abst3 = 250, q.brog3 = 350, q.dog3 = 12, q.hst3 = 500;
    q.bsch = 50, q.hosch = 30;
    return q;
}

// Girder 2 is girder 1 mirrored about x = 133.
double spiegel(int fall, double x) { return fall == 1 ? x : 266 - x; }

Kastenquerschnitt kasten(float qtyp, float brog, float brug, float hst0) {
    Kastenquerschnitt q;
    q.qtyp = qtyp;
    q.brog = brog, q.brug = brug, q.dog = 20, q.dug = 20, q.dst1 = 10, q.dst2 = 10, q.hst0 = hst0,
    q.abst = 400;
    return q;
}

}  // namespace

namespace {

// The example girder as the page's boxes hold it.
class Zweizellerseite : public Zeichnung {
  protected:
    void zweizellerfelder() {
        felder({{0, "500"},
                {1, "16"},
                {2, "900"},
                {3, "16"},
                {4, "800"},
                {5, "8"},
                {6, "8"},
                {7, "450"}});
        felder(
            {{20, "350"}, {21, "12"}, {22, "500"}, {23, "8"}, {24, "250"}, {10, "30"}, {11, "50"}});
    }
};

}  // namespace

TEST_F(Zeichnung, TwoCellGirderOfTheReportForBothGirders) {
    for (int fall : {1, 2}) {
        SCOPED_TRACE(fall);
        rec->clear();
        Zweizellerquerschnitt q = zweizeller(fall);
        float cy1 = 0;
        zeichnequerschnitt01(q, 50, cy1);
        const double yb = 50 + 64.4248, y3 = yb - 40.8850;
        EXPECT_NEAR(cy1, yb + 10, 1e-3);
        EXPECT_TRUE(
            hatBox(spiegel(fall, 98), yb - 1.2389, spiegel(fall, 167.6903), yb));  // bottom flange
        EXPECT_TRUE(
            hatBox(spiegel(fall, 103.4978), 50, spiegel(fall, 142.2146), 51.2389));  // top flange
        EXPECT_TRUE(
            hatBox(spiegel(fall, 140.8982), y3, spiegel(fall, 168), y3 + 0.9292));  // second cell
        const double xr = spiegel(fall, 160.5664);
        EXPECT_TRUE(hatBox(xr - 1.9358, y3 - 2.3230, xr + 1.9358, y3));  // rail
        EXPECT_NEAR(mitte(label("832")), fall == 1 ? 93 : 173, 0.01);
        EXPECT_NEAR(mitte(label("528")), fall == 1 ? 171 : 95, 0.01);
        // The top flange's width dimension: for girder 2 shifted by half a web.
        EXPECT_NEAR(mitte(label("500")), fall == 1 ? 122.8562 : 142.8341, 0.01);
        for (int p = 1; p <= 12; ++p) EXPECT_TRUE(hat("P" + std::to_string(p))) << p;
        EXPECT_FALSE(hat("P13"));
        EXPECT_TRUE(hat("50x30"));
    }
}

TEST_F(Zweizellerseite, TwoCellGirderFromThePageIsTheReportsPicture) {
    zweizellerfelder();
    for (int fall : {1, 2}) {
        SCOPED_TRACE(fall);
        rec->clear();
        Zweizellerquerschnitt q = zweizeller(fall);
        float cy1 = 0;
        zeichnequerschnitt01(q, 50, cy1);
        const auto bericht = rec->ops();
        rec->clear();
        float seite = 0;
        zeichnezweizeller(bild, 50, seite, 319, flags({}), fall);
        ASSERT_EQ(rec->ops().size(), bericht.size());
        for (size_t i = 0; i < bericht.size(); ++i) {
            EXPECT_NEAR(rec->ops()[i].pageX, bericht[i].pageX, 1e-4);
            EXPECT_NEAR(rec->ops()[i].pageY2, bericht[i].pageY2, 1e-4);
            EXPECT_EQ(rec->ops()[i].text, bericht[i].text);
        }
        EXPECT_FLOAT_EQ(seite, cy1);
    }
}

TEST_F(Zweizellerseite, TwoCellStiffenersAndNamedRailFromThePage) {
    zweizellerfelder();
    steife(0, "80");
    steife(1, "70");
    bild.felder.steifen[4] = {"40", "60", "60.5", "6", true};
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    bild.felder.aschiene = "A55";
    float cy1 = 0;
    zeichnezweizeller(bild, 50, cy1, 315, flags({1, 2, 5}), 1);
    // St1 at 80 %: 160 mm below the top flange; St2 at 70 %: 240 mm.
    EXPECT_TRUE(hat("160"));
    EXPECT_TRUE(hat("240"));
    QLocale::setDefault(vorher);
    EXPECT_TRUE(hat("60x60.5x6"));  // one line, a decimal point on the German desktop too
    for (int p = 9; p <= 15; ++p) EXPECT_TRUE(hat("P" + std::to_string(p))) << p;
    EXPECT_FALSE(hat("P16"));
    // The A55 of the rail table: head 55 wide, 65 high.
    EXPECT_TRUE(hat("A55"));
    const double m = 70.0 / 904, y3 = 50 + 832 * m - 528 * m;
    EXPECT_TRUE(
        hatBox(98 + 808 * m - 27.5 * m, y3 - 65 * m, 98 + 808 * m + 27.5 * m, y3 - 32.5 * m));
}

TEST_F(Zeichnung, SectionOfNoSizeShowsPrintererrorOnce) {
    float cy0 = 40, cy1 = 7;
    Kastenquerschnitt leer;
    zeichnequerschnitt0(leer, cy0, cy1);
    EXPECT_FLOAT_EQ(cy0, 40);
    EXPECT_FLOAT_EQ(cy1, 7);
    float seite = 3;
    zeichnezweizeller(bild, 40, seite, 311, flags({}), 1);
    EXPECT_FLOAT_EQ(seite, 3);
    Zweizellerquerschnitt zweizellerleer;
    EXPECT_ANY_THROW(
        zeichnequerschnitt01(zweizellerleer, 40, seite));  // the report chapter reports it
    ASSERT_EQ(dialoge.shown().size(), 2u);
    EXPECT_EQ(dialoge.shown()[0].text, "Printererror");
    EXPECT_TRUE(rec->opsOf(DrawOp::Kind::Box).empty());
}

TEST_F(Zeichnung, BoxOfTheReportIsScaledByItsGoverningLength) {
    struct Fall {
        float qtyp, brog, brug, hst0, abst;
        double x1, x2;  // the flange box that spans the governing length
        bool oben;
    };
    // Web height 1000 governs at 0.07; a top flange of 1200 at 70/1200; for 115 the plate beside
    // the profile plus the web spacing competes, not the full top chord.
    const Fall fälle[] = {
        {12, 500, 600, 1000, 400, 114, 156, false},
        {12, 1200, 600, 1000, 400, 100, 170, true},
        {115, 300, 600, 600, 500, 135 - 300 * 70.0 / 800, 135 + 300 * 70.0 / 800, false}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.brog);
        rec->clear();
        Kastenquerschnitt q = kasten(f.qtyp, f.brog, f.brug, f.hst0);
        q.abst = f.abst;
        q.B = 300, q.H = 300, q.S = 11, q.T = 19;
        float cy0 = 30, cy1 = 0;
        zeichnequerschnitt0(q, cy0, cy1);
        const double m =
            70.0 /
            std::max<double>(std::max(f.qtyp > 110 ? f.brog + f.abst : f.brog, f.brug), f.hst0);
        const double y0 = 30, yb = y0 + (f.hst0 + 40) * m;
        EXPECT_NEAR(cy1, yb + 5, 1e-3);
        if (f.oben)
            EXPECT_TRUE(hatBox(f.x1, y0, f.x2, y0 + 20 * m));
        else
            EXPECT_TRUE(hatBox(f.x1, yb - 20 * m, f.x2, yb));
        if (f.qtyp == 115) {
            EXPECT_FLOAT_EQ(q.brog, 600);
        }  // the full top chord comes back
    }
}

TEST_F(Zeichnung, BoxOfTheReportLabelsRailProfileAndStiffeners) {
    // Code 116: the profile flange over the rail web, "1/2 " and the series above the size, the
    // profile points after the two stiffener records.
    Kastenquerschnitt q = kasten(116, 300, 700, 1000);
    q.B = 300, q.H = 300, q.S = 11, q.T = 19, q.Htext1 = "HEB", q.Htext2 = "300";
    q.bsch = 50, q.hosch = 30;
    float cy0 = 30, cy1 = 0;
    zeichnequerschnitt0(q, cy0, cy1);
    EXPECT_NEAR(cy0, 30 + 30 * 0.07, 1e-4);
    const double xp = 135 + (300 + 400 + 10) / 2.0 * 0.07 + 4;
    EXPECT_NEAR(label("1/2 HEB").pageX, xp - 2, 1e-3);
    EXPECT_NEAR(label("P4").pageX, xp, 1e-3);
    EXPECT_TRUE(hat("P11") && hat("P12"));
    EXPECT_TRUE(hat("50x30"));

    // Code 35 with St1 and St3: both webs carry them, each web's chain reads 200 then 300.
    rec->clear();
    q = kasten(35, 500, 500, 1000);
    q.dst2 = 0;
    q.bsch = 50, q.hosch = 30;
    q.stindex[1] = 1, q.sth[1] = 80, q.stl1[1] = 60, q.stl2[1] = 20, q.stdi[1] = 6;
    q.stindex[3] = 3, q.sth[3] = 50, q.stl1[3] = 60, q.stl2[3] = 20, q.stdi[3] = 6;
    cy0 = 30;
    zeichnequerschnitt0(q, cy0, cy1);
    EXPECT_FLOAT_EQ(q.dst2, 10);
    const auto texte = rec->texts();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "200"), 2);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "300"), 2);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "-500"), 0);
    for (const char* p : {"P9", "P10", "P11", "P12", "P13"}) EXPECT_TRUE(hat(p)) << p;
    EXPECT_NEAR(label("P13").pageX, 135 + 3, 1e-4);
    EXPECT_NEAR(label("P13").pageY, cy0 + 1, 1e-4);
    EXPECT_TRUE(dialoge.shown().empty());
}

// A web stiffener's size stands as one line "L1xL2xt" on its leg beyond its free end; its box
// meets no other text of the drawing, and in a wide box no line either (three lines ran down
// over the height dimensions and point names). In a narrow box the sizes of St1 and St2 at one
// height met each other: the second stands a line higher.
TEST_F(Zeichnung, StiffenerSizesStandOnOneLineClearOfTheOtherLabels) {
    struct Fall {
        const char* name;
        Kastenquerschnitt q;
        bool linienfrei;
    };
    auto steife = [](Kastenquerschnitt& q, int k, float h) {
        q.stindex[k] = static_cast<float>(k), q.sth[k] = h, q.stl1[k] = 60, q.stl2[k] = 20,
        q.stdi[k] = 6;
    };
    Kastenquerschnitt breit = kasten(35, 500, 500, 1000);
    breit.dst2 = 0;
    breit.bsch = 50, breit.hosch = 30;
    steife(breit, 1, 80);
    steife(breit, 3, 50);
    // Webs 190 apart drawn 13.3 mm, the legs 4.2 mm each: 4.9 mm between their ends for two
    // sizes of about 7 mm.
    Kastenquerschnitt schmal = kasten(4, 450, 300, 1000);
    schmal.abst = 190;
    steife(schmal, 1, 50);
    steife(schmal, 2, 50);
    for (Fall fall : {Fall{"wide box, St1 and St3 on both webs", breit, true},
                      Fall{"narrow box, St1 and St2 at one height", schmal, false}}) {
        SCOPED_TRACE(fall.name);
        rec->clear();
        float cy0 = 30, cy1 = 0;
        zeichnequerschnitt0(fall.q, cy0, cy1);
        const auto texte = rec->texts();
        EXPECT_GE(std::count(texte.begin(), texte.end(), "60x20x6"), 2);
        EXPECT_FALSE(hat("60x") || hat("20x"));
        EXPECT_EQ(treffen({"60x20x6"}, fall.linienfrei), std::vector<std::string>{});
    }
}

TEST_F(Zeichnung, PageBoxMirrorsByFallAndMarksTheTopCorners) {
    felder({{0, "1000"},
            {1, "20"},
            {2, "1000"},
            {3, "20"},
            {4, "800"},
            {5, "10"},
            {7, "900"},
            {14, "0"}});
    for (int fall : {1, 2}) {
        SCOPED_TRACE(fall);
        rec->clear();
        float ystart = 40, yende = 0;
        zeichnekastenpunkte(bild, ystart, yende, 1, flags({}), static_cast<int16_t>(fall));
        EXPECT_FLOAT_EQ(ystart, 40);
        EXPECT_NEAR(yende, 40 + 840 * 0.07 + 5, 1e-3);
        EXPECT_TRUE(hatLinie(135 + 35.5, 40, 135 + 38.5, 40));
        EXPECT_NEAR(label(fall == 1 ? "P4" : "P8").pageX, 135 + 39, 1e-4);
        EXPECT_NEAR(label(fall == 1 ? "P8" : "P4").pageX, 135 - 45.5, 1e-4);
        const auto texte = rec->texts();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "1000"),
                  1);  // no top width: as wide as the bottom
    }
}

TEST_F(Zeichnung, PageBoxWithRailInTheMiddleAndHalfProfileOnTheLeft) {
    felder({{0, "500"},
            {1, "20"},
            {2, "500"},
            {3, "20"},
            {4, "1000"},
            {5, "10"},
            {7, "400"},
            {10, "30"},
            {11, "50"},
            {14, "0"}});
    float ystart = 40, yende = 0;
    zeichnekastenpunkte(bild, ystart, yende, 35, flags({1, 3}), 1);
    const double y0 = 40 + 30 * 0.07;
    EXPECT_NEAR(ystart, y0, 1e-4);
    EXPECT_TRUE(hat("50x30"));
    EXPECT_NEAR(label("P13").pageX, 138, 1e-4);
    EXPECT_NEAR(label("P13").pageY, y0 + 1, 1e-4);
    EXPECT_TRUE(hatLinie(135, y0, 137, y0 + 2));

    rec->clear();
    felder({{0, "300"}, {2, "700"}});
    bild.felder.hwert[0] = "300", bild.felder.hwert[1] = "300", bild.felder.hwert[2] = "11",
    bild.felder.hwert[3] = "19";
    bild.felder.profilserie = "HEB", bild.felder.profilgröße = "300";
    steife(0, "80");
    steife(4, "50");
    ystart = 40;
    zeichnekastenpunkte(bild, ystart, yende, 116, flags({1, 5}), 2);
    EXPECT_TRUE(hat("1/2HEB"));
    EXPECT_TRUE(hat("P11") && hat("P12"));
    // The profile flange stands over the left web.
    const double m = 70.0 / 1000, yp = 40 + 30 * m;
    EXPECT_TRUE(
        hatBox(135 - (400 + 10 - 300) * m / 2, yp, 135 - (400 + 10 + 300) * m / 2, yp + 19 * m));
}

TEST_F(Zeichnung, HProfileOfTheDoubleGirderPage) {
    // HEB 300: 65 mm for the 300 mm flange.
    Hprofilquerschnitt p;
    p.qtyp = 102, p.H = 300, p.B = 300, p.S = 11, p.T = 19, p.R = 27;
    float ytop = 40, ynext = 0;
    zeichnehprofil(p, ytop, ynext, {.zweiträger = true});
    EXPECT_NEAR(ynext, 40 + 78.2333, 1e-3);
    EXPECT_TRUE(hatBox(102.5, 40, 167.5, 40 + 4.1167, 1e-3));
    EXPECT_TRUE(hatBox(133.8083, 40 + 4.1167, 133.8083 + 2.3833, 40 + 65 - 4.1167, 1e-3));
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::Arc).size(), 4u);
    EXPECT_NEAR(label(" 27").pageX, 144.0417, 1e-3);
    EXPECT_NEAR(label(" 27").pageY, 40 + 11.9667, 1e-3);
    EXPECT_NEAR(mitte(label("300")), 97.5, 0.01);
    EXPECT_NEAR(label("P1").pageX, 171.5, 1e-4);
    EXPECT_NEAR(label("P4").pageX, 171.5, 1e-4);
    EXPECT_NEAR(label("P5").pageX, 92, 1e-4);
    EXPECT_NEAR(label("P6").pageX, 92, 1e-4);
    EXPECT_FALSE(hat("P7"));
}

TEST_F(Zeichnung, HProfileCentroidOfTheWeldedLowerPartIsReckonedFromItsFlange) {
    // Code 110 with a 30 mm lower flange: the engine's zs stands above that flange's mid-plane.
    Hprofilquerschnitt p;
    p.qtyp = 110, p.H = 400, p.B = 300, p.S = 11, p.T = 20, p.HU = 100, p.BU = 200, p.SU = 10,
    p.TU = 30;
    p.zs = 150;
    float ytop = 40, ynext = 0;
    zeichnehprofil(p, ytop, ynext, {.zweiträger = true});
    const double m = 65.0 / 350, yc = 40 + (350 + 20 + 15 - 150) * m;
    EXPECT_TRUE(hatLinie(135, yc, 140, yc, 1e-3));
    EXPECT_TRUE(hat("P7"));
}

TEST_F(Zeichnung, HProfileRailOfTheTableOrTypedBlock) {
    Hprofilquerschnitt p;
    p.qtyp = 103, p.H = 300, p.B = 300, p.S = 11, p.T = 19, p.hR = 30, p.bR = 50;
    p.pathtext = bild.pathtext;
    p.ASchHP = "A55";
    p.schienemittragend = false;
    float ytop = 40, ynext = 0;
    zeichnehprofil(p, ytop, ynext, {.zweiträger = true});
    const double m = 65.0 / 300, y0 = 40 + 65 * m;
    EXPECT_NEAR(ytop, y0, 1e-4);
    EXPECT_NEAR(ynext, y0 + 338 * m + 5 + 32.5 * m, 1e-3);
    EXPECT_TRUE(hat("A55"));
    EXPECT_TRUE(hatBox(135 - 27.5 * m, y0 - 65 * m, 135 + 27.5 * m, y0 - 32.5 * m, 1e-3));  // head
    EXPECT_TRUE(hatBox(135 - 75 * m, y0, 135 + 75 * m, y0 - 1, 1e-3));  // foot, 1 mm

    rec->clear();
    p.schienemittragend = true;
    ytop = 40;
    zeichnehprofil(p, ytop, ynext, {.zweiträger = true});
    EXPECT_TRUE(hat(" 50x 30"));
    EXPECT_TRUE(hatBox(135 - 25 * m, 40, 135 + 25 * m, 40 + 30 * m, 1e-3));
}
