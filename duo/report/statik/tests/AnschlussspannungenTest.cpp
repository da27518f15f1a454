#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/tests/Pdfdruck.h"
#include "core/NumberFormat.h"
#include "core/tests/TempDir.h"
#include "duo/report/statik/Anschlussspannungen.h"
#include "duo/report/statik/Schraubennachweis.h"
#include "platform/Application.h"
#include "platform/Drawing.h"
#include "platform/tests/RecorderQuery.h"
#include "project/tests/Druckprobe.h"
#include "project/tests/Nahtkasten.h"

namespace torvel::duo::statik {
namespace {

using platform::DrawOp;

// Box 400/400 × 20, webs 10 at 300, connection 1200 over the whole web, flange welds 5
// (full penetration), web welds 4 (fillet).
Anschlussspannungswerte kasten() {
    Anschlussspannungswerte w;
    w.qtyp = 5;
    w.durchgeschweisst = {1, 0};
    w.naht = project::test::nahtkasten();
    return w;
}

class Anschlussspannungen : public project::test::Druckprobe {
  protected:
    project::Nahtgruppe drucken(const Anschlussspannungswerte& w) {
        project::Nahtgruppe g;
        g.P[3][3] = 99;  // stale
        project::Berichtsziel ziel{lauf, fehlertext0};
        anschlussspannungen(w, g, ziel);
        return g;
    }
    // The value right-aligned at the column edge on the line of label "P<i>", read back from
    // its print (seven digits).
    bool wertinzeile(int i, int j, double wert) const {
        double y = -1;
        for (const DrawOp& op : platform::test::textsOf(*r, "P" + std::to_string(i)))
            if (platform::test::near(op.x, 1)) y = op.y;
        if (y < 0) return false;
        auto& a = common::ausgabe();
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) {
            a.setFontSize(op.fontSize);
            if (!platform::test::near(op.y, y) ||
                !platform::test::near(op.x + a.TextWidth(op.text), 28 * j + 2, 0.01))
                continue;
            std::string t = op.text;
            std::replace(t.begin(), t.end(), ',', '.');
            const double gedruckt = std::stod(t);
            EXPECT_NEAR(gedruckt, wert, std::abs(wert) * 1.5e-6) << op.text;
            return std::abs(gedruckt - wert) <= std::abs(wert) * 1.5e-6;
        }
        return false;
    }
    void keinungültigerwert() const {
        for (const std::string& s : r->texts()) {
            EXPECT_EQ(s.find("inf"), std::string::npos) << s;
            EXPECT_EQ(s.find("nan"), std::string::npos) << s;
            EXPECT_EQ(s.find('#'), std::string::npos) << s;
        }
    }

    project::Berichtslauf lauf;
    std::string fehlertext0 = "Träger 1";
};

TEST_F(Anschlussspannungen, OlderEditionWeldLinesSketchAndUnitStresses) {
    const float y0 = static_cast<float>(r->CurrentY());
    const project::Nahtgruppe g = drucken(kasten());
    ASSERT_TRUE(g.gültig);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt(t(50) + " " + t(340)));
    EXPECT_TRUE(gedruckt(t(187)));
    EXPECT_TRUE(gedruckt("5.0 [mm], " + t(63)));
    EXPECT_TRUE(gedruckt("4.0 [mm], " + t(64)));
    // The sketch's top edge 3 mm below the chapter's start, 35 mm high.
    const double o = 400 * 35.0 / 2400;
    EXPECT_GE(platform::test::lineWidth(*r, 140 - o, y0 + 3, 140 + o, y0 + 3), 1);
    // The table below the sketch.
    const DrawOp* kopf = r->findText(t(5));
    ASSERT_NE(kopf, nullptr);
    EXPECT_NEAR(kopf->y, y0 + 3 + 35 + 5, 1e-3);
    for (const char* s : {"Pt.", "Sigma-X", "Tau-Y", "Tau-Z", "Tau-X", "Sigma-Y", "Sigma-Z"})
        EXPECT_TRUE(gedruckt(s)) << s;
    // Hand values of the box (A 14 600, Iy 2 959 523 958.3, Iz 300 179 466.7) × 1000:
    // N 1000/14600; My at P4 602.5/Iy; Mz at P1 -200/Iz; Mx at P2 1/(732 640·4);
    // Qz at P9 1 327 910/Iy/4; Qy at P3 -152·602.5/Iz.
    const double Iy = 2959523958.33, Iz = 300179466.67;
    struct Fall {
        int i, j;
        double wert;
    };
    for (const Fall& f : {Fall{1, 1, 1.0 / 14600}, Fall{10, 1, 1.0 / 14600}, Fall{4, 5, 602.5 / Iy},
                          Fall{1, 5, -602.5 / Iy}, Fall{1, 6, -200 / Iz}, Fall{8, 6, 200 / Iz},
                          Fall{2, 4, 1 / (732640.0 * 4)}, Fall{9, 3, 1327910 / Iy / 4},
                          Fall{3, 2, -152 * 602.5 / Iz}, Fall{9, 5, 0}})
        EXPECT_TRUE(wertinzeile(f.i, f.j, 1000 * f.wert)) << f.i << "," << f.j;
    EXPECT_FALSE(
        gedruckt("Tau-X |  =  Sigma-X |       Tau-Y |  =  Sigma-Y |       Tau-Z |  =  Sigma-Z |"));
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinungültigerwert();
}

TEST_F(Anschlussspannungen, TwoCellGirderTakesTheWeldGroupOfItsMainCell) {
    // Two-cell girder: main top flange 560 x 20, bottom flange 1000 x 20, web 1 and middle web
    // 10 at a clear width of 500, second cell 300 wide with web 3 of 10, webs 1200 high and
    // welded over their height; flange welds 5, web welds 4 (no cap binds).
    // Bottom flange of the main cell: projection beyond the centre lines of webs 1 and 3
    // u = (1000 - 500 - 300 - 10 - 5 - 5)/2 = 90, width 500 + 2(90 + 5) = 690.
    EXPECT_FLOAT_EQ(project::hauptzellenuntergurt(1000, 500, 300, 10, 10, 10), 690);
    // Group: A = 5(560 + 2·30) + 5(690 + 2·95) + (4 + 4)·1200 = 17100;
    // z = (5·560 - 5·690)·600/17100 = -22.807, dO = 622.807, dU = 577.193;
    // Iy = 3100·625.307² + 4400·577.193² + (1200³·8 + 125·560 + 125·690)/12 = 3.8300082e9;
    // My at P4: (dO + 2.5)/Iy; Qz at P9: S9/Iy/4 with SU = 579.693·5·690/2 = 999970.4,
    // S9 = SU + (577.193 + 2)/2·4·579.693 = 1671478.6; Mx at P2: 1/(2·1205·504·4).
    Anschlussspannungswerte w = kasten();
    w.qtyp = 311;
    w.hauptzelle = true;
    w.naht.ogurtbreite = 560;
    w.naht.ugurtbreite = project::hauptzellenuntergurt(1000, 500, 300, 10, 10, 10);
    w.naht.schottbreite = 500;
    const project::Nahtgruppe g = drucken(w);
    ASSERT_TRUE(g.gültig);
    EXPECT_TRUE(gedruckt(t(347)));
    EXPECT_FALSE(gedruckt(t(399)));
    const double Iy = 3830008157.6;
    struct Fall {
        int i, j;
        double wert;
    };
    for (const Fall& f : {Fall{1, 1, 1.0 / 17100}, Fall{4, 5, 625.307018 / Iy},
                          Fall{9, 3, 1671478.61 / Iy / 4}, Fall{2, 4, 1 / (1214640.0 * 4)}})
        EXPECT_TRUE(wertinzeile(f.i, f.j, 1000 * f.wert)) << f.i << "," << f.j;
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinungültigerwert();

    // A one-cell girder prints no such note.
    r->clear();
    drucken(kasten());
    EXPECT_FALSE(gedruckt(t(347)));

    // Nor does a main cell whose group cannot be formed (no web weld): nothing is proved, so
    // nothing lies on the safe side.
    r->clear();
    w.naht.anschlussnaht[1] = 0;
    EXPECT_FALSE(drucken(w).gültig);
    EXPECT_FALSE(gedruckt(t(347)));
    EXPECT_TRUE(gedruckt(t(399)));
}

TEST_F(Anschlussspannungen, WeldFlagsOtherThanZeroOrOneOmitTheirLine) {
    Anschlussspannungswerte w = kasten();
    w.durchgeschweisst = {2, 1};
    drucken(w);
    EXPECT_FALSE(r->findText(t(187)));
    EXPECT_TRUE(gedruckt(t(188)));
    EXPECT_TRUE(gedruckt("4.0 [mm], " + t(63)));
}

TEST_F(Anschlussspannungen, The2025EditionMarksPerpendicularStressesAndItsLegend) {
    Anschlussspannungswerte w = kasten();
    w.v2025 = true;
    const project::Nahtgruppe g = drucken(w);
    ASSERT_TRUE(g.gültig);
    EXPECT_TRUE(gedruckt(t(50) + ";   " + t(229) + "  235.0 [N/mm**2] "));
    EXPECT_TRUE(gedruckt("5.0 [mm]"));
    const std::string legende =
        "Tau-X |  =  Sigma-X |       Tau-Y |  =  Sigma-Y |       Tau-Z |  =  Sigma-Z |";
    const DrawOp* l = r->findText(legende);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->x, 14, 1e-3);
    // Six underscores under the bars of the legend, three in the heading.
    auto& a = common::ausgabe();
    a.setFontSize(l->fontSize);
    EXPECT_TRUE(platform::test::textAt(*r, "_", 14.4 + a.TextWidth("Tau-X"), l->y + 0.2));
    const std::string bis6 =
        "Tau-X |  =  Sigma-X |       Tau-Y |  =  Sigma-Y |       Tau-Z |  =  Sigma-Z";
    EXPECT_TRUE(platform::test::textAt(*r, "_", 14.4 + a.TextWidth(bis6), l->y + 0.2));
    EXPECT_EQ(platform::test::textsOf(*r, "_").size(), 9u);
    for (const char* s : {"Sigma-X |", "Sigma-Y |", "Sigma-Z |", "Tau-Y", "Tau-Z", "Tau-X"})
        EXPECT_TRUE(gedruckt(s)) << s;
    // 1/√2 on N, on Mz and on My at the top weld; the bottom weld's My as before.
    const double Iy = 2959523958.33, Iz = 300179466.67, f = 0.70710678;
    EXPECT_TRUE(wertinzeile(5, 1, 1000 * (f / 14600)));
    EXPECT_TRUE(wertinzeile(8, 5, 1000 * (f * 602.5 / Iy)));
    EXPECT_TRUE(wertinzeile(5, 5, 1000 * (-602.5 / Iy)));
    EXPECT_TRUE(wertinzeile(5, 6, 1000 * (f * 200 / Iz)));
    keinungültigerwert();
}

TEST_F(Anschlussspannungen, RolledProfileCodesAndTheProfileValue) {
    // 110 takes the flange width as it stands, like 105; 120 adds the profile value.
    Anschlussspannungswerte w = kasten();
    w.profilwert = 100;
    const project::Nahtgruppe plain = drucken(w);
    struct Fall {
        int16_t qtyp;
        bool breiter;
    };
    for (const Fall& f : {Fall{103, false}, Fall{110, false}, Fall{111, true}, Fall{120, true}}) {
        r->clear();
        r->setCurrentY(20);
        w.qtyp = f.qtyp;
        const project::Nahtgruppe g = drucken(w);
        ASSERT_TRUE(g.gültig) << f.qtyp;
        EXPECT_EQ(g.P[4][6] == plain.P[4][6], !f.breiter) << f.qtyp;
        EXPECT_EQ(g.P[3][3] == plain.P[3][3], !f.breiter) << f.qtyp;
        // The sketch is drawn for each: its top edge spans b1 (+ 100), scaled.
        const double b1 = f.breiter ? 500 : 400;
        const double hs = 35.0 / std::max(b1, 1200.0) / 2;
        EXPECT_GE(platform::test::lineWidth(*r, 140 - hs * b1, 23, 140 + hs * b1, 23), 1) << f.qtyp;
    }
}

TEST_F(Anschlussspannungen, AWeldGroupWithoutWebWeldsIsReportedNotProved) {
    Anschlussspannungswerte w = kasten();
    w.naht.anschlussnaht[1] = 0;
    const project::Nahtgruppe g = drucken(w);
    EXPECT_FALSE(g.gültig);
    for (const auto& zeile : g.P)
        for (float x : zeile) EXPECT_EQ(x, 0);
    EXPECT_EQ(rot(), (std::vector<std::string>{t(399), t(49)}));
    EXPECT_EQ(lauf.fehlerliste, (std::vector<std::string>{"Träger 1 " + t(364)}));
    EXPECT_TRUE(r->opsOf(DrawOp::Kind::Line).empty());
    EXPECT_FALSE(r->findText("P1"));
    // The table heading does not fall onto the weld lines.
    EXPECT_GT(r->findText(t(5))->y, r->findText(t(188))->y);
    keinungültigerwert();
}

struct Pdfziel : common::Druckfenster {
    void druckertaste() override {}
};

// The bolt section and the weld group of a bridge as the PDF printer writes them.
TEST(AnschlussPdf, BoltSectionAndWeldGroupReadBack) {
    namespace fs = std::filesystem;
    platform::ensureApplication();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "ZProjektPrinttxt.D");
    core::test::TempDir ordner;
    const fs::path pdf = ordner.path() / "anschluss.pdf";
    Pdfziel fenster;
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(297, false, fenster);
    auto& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setScaleLeft(-20);
    a.setCurrentY(15);
    project::Berichtslauf lauf;
    const std::string fehlertext0 = "Träger 1";
    project::Berichtsziel ziel{lauf, fehlertext0};
    Schraubennachweiswerte s;
    project::Anschlusswerte& b = s.anschluss;
    b.variante = 2, b.p = 3, b.koordinaten = {100, 200, 300}, b.BL = 200;
    b.vorspannung = 110, b.Ft1 = {120, 100}, b.Ft2 = {130, 90}, b.reibungszahl = 0.3f;
    b.lochfaktor = 1;
    Schraubennachweisergebnis e;
    schraubennachweis(s, e, ziel);
    a.Print();
    Anschlussspannungswerte w = kasten();
    w.naht.stegwinkel = -5, w.naht.anschlusshöhe = 1000;
    project::Nahtgruppe g;
    anschlussspannungen(w, g, ziel);
    common::ausgabeende(false);
    common::druckersetzen(nullptr);
    QLocale::setDefault(QLocale::c());
    if (const char* ziel = std::getenv("TORVEL_SCREENSHOTS"))
        fs::copy_file(pdf, fs::path(ziel) / "Anschlussschweissnaht.pdf",
                      fs::copy_options::overwrite_existing);
    const std::string text = common::test::pdftext(pdf);
    for (const std::string& t :
         {common::drucktext(37), common::drucktext(57), common::drucktext(5), std::string("Fp,d"),
          std::string("Sigma-Z"), std::string("P10"), std::string("1.666667e-1")})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    for (const char* t : {"inf", "nan", "#"}) EXPECT_EQ(text.find(t), std::string::npos) << t;
    EXPECT_TRUE(lauf.fehlerliste.empty());
}

}  // namespace
}  // namespace torvel::duo::statik
