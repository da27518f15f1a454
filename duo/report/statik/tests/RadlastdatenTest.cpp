#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/Programmumgebung.h"
#include "duo/compute/traeger/Radlasteinleitung.h"
#include "duo/report/statik/Radlastdaten.h"
#include "duo/report/statik/tests/Pdfprobe.h"
#include "duo/tests/Radlastfall.h"

namespace torvel::duo::statik::test {
namespace {

// The block as the girder proof prints it: computed, then printed.
Radlastwerte drucken(const Radlastauftrag& a) {
    const Radlastwerte w = radlastwerte(a);
    radlastdatendrucken(a, w);
    return w;
}

std::string d(int n) { return common::drucktext(n); }

class Radlastdaten : public Pdfprobe {
  protected:
    void SetUp() override {
        Druckprobe::SetUp();
        katzen = {radlastkatze()};
        t = radlastkasten("0");
        t.qudatum = "01.05.2023";
    }
    Radlastwerte lauf(int16_t q, int16_t krantyp = 1, int16_t brücke = 1) {
        r->clear();
        a().setCurrentY(40);
        Radlastauftrag auftrag;
        auftrag.brücke = brücke, auftrag.krantyp = core::zweiträgerkrantyp(krantyp),
        auftrag.qtyp = q;
        auftrag.träger = &t;
        auftrag.katzen = katzen;
        auftrag.katzspur = 0;
        auftrag.lauf = &bericht;
        return drucken(auftrag);
    }
    // Numbers of the value lines labelled label, top to bottom ("12.5 [mm]" is 12.5).
    std::vector<double> werte(const std::string& label) const {
        std::vector<double> w;
        const auto texte = r->opsOf(DrawOp::Kind::Text);
        for (const auto& l : texte) {
            if (l.text != label) continue;
            for (const auto& z : texte)
                if (std::abs(z.y - l.y) < 1e-3 && z.x > 39 && z.x < 60 && z.text != "=") {
                    std::string zahl = z.text.substr(0, z.text.find(' '));
                    std::erase(zahl, ',');
                    w.push_back(std::stod(zahl));
                }
        }
        return w;
    }
    bool gedruckt(const std::string& text) const {
        return !platform::test::textsOf(*r, text).empty();
    }
    // x of the first drawn line of the sketch, or none.
    std::optional<double> bildlinks() const {
        const auto kreise = r->opsOf(DrawOp::Kind::Arc);
        if (kreise.empty()) return std::nullopt;
        return kreise.front().x - 24;  // the wheel centre stands 24 mm right of the corner
    }

    std::vector<project::Katzwerte> katzen;
    Trägerwerte t;
    project::Berichtslauf bericht;
};

TEST_F(Radlastdaten, BoxGirderWithoutWeldDistance) {
    const Radlastwerte w = lauf(50);
    EXPECT_EQ(werte("R(" + d(42) + ") "), std::vector<double>{30});
    EXPECT_EQ(werte("R(" + d(43) + ")"), std::vector<double>{50});
    EXPECT_EQ(werte("r"), std::vector<double>{200});
    // h = schho + ogurtdicke = 50 + 20; L = min(0.1 · 400, 50) + 2 · 70 + schottbreite 300.
    EXPECT_EQ(werte("h"), std::vector<double>{70});
    EXPECT_EQ(werte("L"), std::vector<double>{480});
    EXPECT_FLOAT_EQ(w.L2, 480);
    EXPECT_FLOAT_EQ(w.rad.l, 480);
    EXPECT_FALSE(gedruckt(d(TEXT_LASTEINLEITUNG_GURT) + ":"));
    EXPECT_FALSE(gedruckt(d(TEXT_LASTEINLEITUNG_NAHT) + ":"));
    // The heading starts at the left margin, its family text after it on the same line.
    const DrawOp kopf = text(d(350));
    EXPECT_NEAR(kopf.x, 0, 1e-6);
    EXPECT_NEAR(text(d(352)).y, kopf.y, 1e-6);
    EXPECT_DOUBLE_EQ(a().CurrentY(), 85);
    ASSERT_TRUE(bildlinks());
    EXPECT_NEAR(*bildlinks(), 88, 1e-6);
}

// The load length takes the diaphragm width (300) for every code above 30, 110 among them, but
// 103, the band 111 to 120 and the codes from 300: against code 30, whose
// L = min(0.1 · 400, 50) + 2 · (50 + 20) = 180, the length grows by 300 or not at all. (111 to
// 119 take the rolled top chord's own length and stay out of the table.)
TEST_F(Radlastdaten, DiaphragmWidthJoinsTheLoadLengthByBand) {
    const float ohne = lauf(30).rad.l;
    EXPECT_FLOAT_EQ(ohne, 180);
    const struct {
        int16_t q;
        float zuwachs;
    } fälle[] = {{31, 300},  {102, 300}, {103, 0},   {109, 300},
                 {110, 300}, {120, 0},   {121, 300}, {299, 300}};
    for (const auto& f : fälle) EXPECT_FLOAT_EQ(lauf(f.q).rad.l - ohne, f.zuwachs) << f.q;
}

TEST_F(Radlastdaten, WeldDistanceBeforeAndAfterTheDateOfTheNewRule) {
    struct Fall {
        std::string datum;
        std::vector<double> h, L;
        float L2, l;
    };
    // nahtabstand 10: before 14.04.2023 h + 10 and L + 2 · 10; from then on L · 1.1.
    const Fall fälle[] = {
        {"01.03.2023", {70, 80}, {480, 500}, 500, 480},
        {"13.04.2023", {70, 80}, {480, 500}, 500, 480},
        {"14.04.2023", {70, 70}, {480, 528}, 528, 528},
        {"01.05.2023", {70, 70}, {480, 528}, 528, 528},
    };
    t.nahtabstand = "10";
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.datum);
        t.qudatum = f.datum;
        const Radlastwerte w = lauf(50);
        EXPECT_EQ(werte("h"), f.h);
        EXPECT_EQ(werte("L"), f.L);
        EXPECT_FLOAT_EQ(w.L2, f.L2);
        EXPECT_FLOAT_EQ(w.rad.l, f.l);
        const DrawOp gurt = text(d(TEXT_LASTEINLEITUNG_GURT) + ":");
        const DrawOp naht = text(d(TEXT_LASTEINLEITUNG_NAHT) + ":");
        EXPECT_LT(gurt.y, naht.y);
        EXPECT_DOUBLE_EQ(a().CurrentY(), 100);
    }
}

TEST_F(Radlastdaten, SectionFamiliesPickTheirSketchTextAndLines) {
    struct Fall {
        int16_t q;
        std::string naht;
        std::optional<double> bild;
        int text;
        std::vector<double> h, L;
    };
    const Fall fälle[] = {
        // q 300, newer data: h = schho + To3, l = 40 + 2 · 65 without schottbreite, no
        // second h, second L = 1.1 · 170; no sketch for the code 300 itself.
        {300, "10", std::nullopt, 352, {65}, {170, 187}},
        // q 103: the wheel alone at 98 mm, l without schottbreite.
        {103, "0", 98, 353, {70}, {180}},
        // q 110: no sketch, no h, no L.
        {110, "0", std::nullopt, 352, {}, {}},
        // q 15: single web, l without schottbreite.
        {15, "0", 88, 351, {70}, {180}},
        // q 311: single-web sketch, h = schho + To3, l = 40 + 2 · 65 without schottbreite.
        {311, "0", 88, 352, {65}, {170}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.q);
        t.nahtabstand = f.naht;
        lauf(f.q);
        EXPECT_EQ(bildlinks().has_value(), f.bild.has_value());
        if (f.bild && bildlinks()) {
            EXPECT_NEAR(*bildlinks(), *f.bild, 1e-6);
        }
        EXPECT_TRUE(gedruckt(d(f.text)));
        EXPECT_EQ(werte("h"), f.h);
        EXPECT_EQ(werte("L"), f.L);
    }
}

TEST_F(Radlastdaten, RolledSectionSpreadsOverItsFlangeAndWeld) {
    // hwerte: height 500, width 300, flange 20 (the girder's column 1).
    t.hwerte[0][1] = 500, t.hwerte[1][1] = 300, t.hwerte[3][1] = 20;
    t.schottbreite = 10;
    const Radlastwerte w = lauf(115);
    // b1 = (300 - 20) / 2 = 140; b2 = ogurtbreite 300 + 140 - 10 - steg2dicke 10 = 420.
    EXPECT_FLOAT_EQ(w.b1, 140);
    EXPECT_FLOAT_EQ(w.b2, 420);
    // l = 40 + 2 · 70 + 2 · (20 - 20) = 180; L2 = 500 + 180 - 2 · 20; h = 500 / 2 + 50.
    EXPECT_EQ(werte("h"), (std::vector<double>{70, 300}));
    EXPECT_EQ(werte("L"), (std::vector<double>{180, 640}));
    EXPECT_FLOAT_EQ(w.L2, 640);
    EXPECT_TRUE(gedruckt(d(TEXT_LASTEINLEITUNG_GURT) + ":"));
    EXPECT_DOUBLE_EQ(a().CurrentY(), 100);
}

TEST_F(Radlastdaten, BottomFlangeTrolleysShowTheirOwnBridgesWheelWithoutLoadSpread) {
    for (int16_t brücke : {1, 2}) {
        SCOPED_TRACE(brücke);
        const Radlastwerte w = lauf(5, 3, brücke);
        // Envelope of this bridge before the lines: wheel 1 or wheel 3.
        EXPECT_EQ(werte("R(" + d(42) + ") "), std::vector<double>{brücke == 1 ? 30.0 : 25.0});
        EXPECT_EQ(werte("R(" + d(43) + ")"), std::vector<double>{brücke == 1 ? 50.0 : 40.0});
        EXPECT_EQ(werte("r"), std::vector<double>{200});
        EXPECT_TRUE(werte("h").empty());
        EXPECT_TRUE(werte("L").empty());
        EXPECT_FLOAT_EQ(w.rad.s, 1);
        EXPECT_TRUE(gedruckt(d(244)));
        EXPECT_TRUE(gedruckt(d(268)));  // q below 10
        EXPECT_FALSE(gedruckt(d(245)));
        // The stress lines carry the flange formulas' values.
        const std::string z3 = d(54) + " 3:  Sigma-Z3 =  ";
        bool gefunden = false;
        for (const auto& op : r->opsOf(DrawOp::Kind::Text))
            if (op.text.rfind(z3, 0) == 0) {
                gefunden = true;
                EXPECT_NEAR(std::stod(op.text.substr(z3.size())), w.flansch.sigmaz3, 0.01);
                EXPECT_GT(w.flansch.sigmaz3, 0);
            }
        EXPECT_TRUE(gefunden);
        // The flange lines start at 85 mm; what follows starts below the last of them, not
        // back at 70 mm over them.
        double unten = 0;
        for (const auto& op : r->opsOf(DrawOp::Kind::Text)) unten = std::max(unten, op.y);
        EXPECT_GT(unten, 85);
        EXPECT_GT(a().CurrentY(), unten);
        EXPECT_DOUBLE_EQ(a().CurrentX(), 0);
    }
}

TEST_F(Radlastdaten, AWheelBeyondTheFlangeOverhangIsNotProved) {
    // Overhang (400 − 300) / 2 = 50: a wheel 20 from the edge is proved, one 60 from it stands
    // beyond the overhang, the formulas give nothing, and the block says so in red after the
    // zero lines and enters the failure list with the bridge.
    const std::string nicht = "nicht nachgewiesen: " + d(492);
    const auto rot = [this] {
        std::vector<std::string> v;
        for (const auto& op : r->opsOf(DrawOp::Kind::Text))
            if (op.color == platform::vbRed) v.push_back(op.text);
        return v;
    };
    lauf(5, 3, 2);
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(bericht.fehlerliste.empty());
    katzen[0].katzLi = 60;
    const Radlastwerte w = lauf(5, 3, 2);
    EXPECT_EQ(w.flansch.sigmax1, 0);
    EXPECT_EQ(rot(), std::vector<std::string>{nicht});
    EXPECT_EQ(bericht.fehlerliste, std::vector<std::string>{d(360) + " 2 " + nicht});
    // The red line follows the flange lines.
    const auto* zeile = r->findText(nicht);
    ASSERT_NE(zeile, nullptr);
    for (const auto& op : r->opsOf(DrawOp::Kind::Text))
        if (op.text.rfind(d(54) + " ", 0) == 0) {
            EXPECT_LT(op.y, zeile->y);
        }
}

TEST_F(Radlastdaten, TrolleyOnBothFlangesKeepsItsHalfShare) {
    katzen[0].katzLa = 100;
    const Radlastwerte w = lauf(102, 4);
    EXPECT_FLOAT_EQ(w.rad.s, 0.5f);
    // q 102: the Sigma-Z3 line gives way to an empty line.
    for (const auto& op : r->opsOf(DrawOp::Kind::Text))
        EXPECT_EQ(op.text.find("Sigma-Z3"), std::string::npos);
    std::size_t zeilen = 0;
    for (const auto& op : r->opsOf(DrawOp::Kind::Text))
        if (op.text.rfind(d(54) + " ", 0) == 0) ++zeilen;
    EXPECT_EQ(zeilen, 3u);  // points 2, 1 and 0
}

TEST_F(Radlastdaten, SketchesStayInsideTheirSize) {
    // The sketches' sizes in pixels at 96 dpi, px · 25.4 / 96 in mm: 334 x 262 (88.37 x
    // 69.32), 356 x 252 (94.19 x 66.68) and 281 x 252 (74.35 x 66.68).
    const int pixel[5][2] = {{}, {}, {334, 262}, {356, 252}, {281, 252}};
    std::size_t kästen[5] = {};
    for (int16_t bild : {2, 3, 4}) {
        SCOPED_TRACE(bild);
        r->clear();
        a().setFontName("Times New Roman");
        zeichneradbild(bild, 88, 30);
        const double b = pixel[bild][0] * 25.4 / 96, h = pixel[bild][1] * 25.4 / 96;
        const auto innen = [&](double x, double y) {
            EXPECT_TRUE(x >= 88 && x <= 88 + b) << x;
            EXPECT_TRUE(y >= 30 && y <= 30 + h) << y;
        };
        for (const auto& op : r->ops()) {
            if (op.kind == DrawOp::Kind::Text) {
                innen(op.x, op.y);
                EXPECT_LE(rechtesende(op), 88 + b);
            } else if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Box) {
                innen(op.x, op.y);
                innen(op.x2, op.y2);
            } else if (op.kind == DrawOp::Kind::Arc) {
                innen(op.x - op.rx, op.y - op.ry);
                innen(op.x + op.rx, op.y + op.ry);
            }
        }
        kästen[bild] = r->opsOf(DrawOp::Kind::Box).size();
        // The wheel, R, lambda (Symbol font), h and L.
        ASSERT_EQ(platform::test::textsOf(*r, "λ").size(), 1u);
        EXPECT_EQ(platform::test::textsOf(*r, "λ").front().fontName, "Symbol");
        for (const char* t : {"r", "R", "h", "L"})
            EXPECT_EQ(platform::test::textsOf(*r, t).size(), 1u) << t;
        EXPECT_EQ(a().FontName(), "Times New Roman");
    }
    // Beside the wheel: a T of four plates, a box of five, nothing.
    EXPECT_EQ(kästen[2], kästen[4] + 4);
    EXPECT_EQ(kästen[3], kästen[4] + 5);
}

TEST_F(Radlastdaten, BlockAndSketchReachThePdf) {
    t.nahtabstand = "10";
    Radlastauftrag auftrag;
    auftrag.qtyp = 50;
    auftrag.träger = &t;
    auftrag.katzen = katzen;
    const std::string text = pdftext([&] { drucken(auftrag); });
    const std::vector<std::string> gesucht{d(350),
                                           "R(" + d(42) + ")",
                                           "30.000 [kN]",
                                           "200.000 [mm]",
                                           "528.000 [mm]",
                                           d(TEXT_LASTEINLEITUNG_NAHT) + ":",
                                           "λ"};
    for (const std::string& t : gesucht) EXPECT_NE(text.find(t), std::string::npos) << t;
    for (const char* falsch : {"nan", "inf"}) EXPECT_EQ(text.find(falsch), std::string::npos);
}

TEST(Datum636, PlainDateComparison) {
    EXPECT_TRUE(vordatum636("13.04.2023"));
    EXPECT_TRUE(vordatum636("31.12.2022"));
    EXPECT_FALSE(vordatum636("14.04.2023"));
    EXPECT_FALSE(vordatum636("01.01.2024"));
    EXPECT_FALSE(vordatum636(""));
}

}  // namespace
}  // namespace torvel::duo::statik::test
