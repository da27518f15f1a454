// The single-girder crane plans on a 600-dpi recorder (line widths 1 to 4 are 5, 10, 15 and 20
// device pixels): what the trolley count, the connection type, the H correction and the
// asymmetric end carriage add or leave out, and each plan printed to PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "common/Druckausgabe.h"
#include "common/tests/Pdfdruck.h"
#include "core/tests/TempDir.h"
#include "platform/Drawing.h"
#include "platform/tests/RecorderQuery.h"
#include "project/tests/Druckprobe.h"
#include "solo/report/Kranplan.h"

namespace torvel::solo {
namespace {

using platform::DrawOp;
using platform::test::boxWidth;
using platform::test::lineWidth;
using platform::test::textAt;
using platform::test::textsOf;

constexpr int w1 = 5, w2 = 10, w3 = 15, w4 = 20;

class SoloKranplanTest : public project::test::Druckprobe {
  protected:
    // The plan of crane type 0 to 2.
    void zeichne(int16_t typ, int16_t katzen, int16_t anschluss = 0, bool hkorrektur = false,
                 bool asymm = false) {
        r->clear();
        ZeichneKranplan(core::einträgerkrantyp(typ), katzen, anschluss, hkorrektur, asymm);
    }
    int anzahl(const std::string& t) const { return static_cast<int>(textsOf(*r, t).size()); }
};

TEST_F(SoloKranplanTest, TrolleyCountDrawsT1AlwaysT2FromTwoAndT3OnlyWithThree) {
    // Per crane type: left edge of trolley 1, its box (top, bottom) and the top of its label.
    struct Form {
        int16_t typ;
        double x1, oben, unten, texty;
    };
    const Form formen[] = {{0, 24, 14, 16, 17}, {1, 24, 18, 26, 20}, {2, 29, 14, 16, 17}};
    const std::pair<int16_t, std::set<int>> fälle[] = {
        {0, {1}}, {1, {1}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {1, 2}}};
    for (const Form& f : formen)
        for (const auto& [katzen, gezeichnet] : fälle) {
            SCOPED_TRACE(testing::Message() << "type " << f.typ << ", trolleys " << katzen);
            zeichne(f.typ, katzen);
            for (int k = 1; k <= 3; ++k) {
                const bool da = gezeichnet.count(k) > 0;
                const double x = f.x1 + 16 * (k - 1);
                const std::string name = "T" + std::to_string(k);
                EXPECT_EQ(boxWidth(*r, x, f.oben, x + 12, f.unten), da ? w3 : -1) << name;
                EXPECT_EQ(textAt(*r, name, x + 4, f.texty), da) << name;
                EXPECT_EQ(anzahl(name), da ? 1 : 0) << name;
                // The underslung trolley's running gear on the far side and its thin sides.
                if (f.typ != 1) {
                    EXPECT_EQ(boxWidth(*r, x, 22, x + 12, 24), da ? w3 : -1) << name;
                    EXPECT_EQ(lineWidth(*r, x + 12, 16, x + 12, 22), da ? w1 : -1) << name;
                }
            }
        }
}

TEST_F(SoloKranplanTest, ConnectionTypePlacesTheGirderEndTheAxesAndTheBufferLabel) {
    struct Fall {
        int16_t anschluss;
        double schnittoben, schnittunten;  // girder section in the side view; 0: none
        double achse;                      // origin of the side-view axes
        double ktoben, ktunten;            // end carriage under the girder end; 0: none
        const char* p;                     // buffer label; empty: none
        double alphax, alphay;             // angle sign; 0: none
        double hspitze;                    // tip of the H arrow
    };
    const Fall fälle[] = {
        {0, 5, 18, 5, 31, 38, " P", 160, 31, 38}, {1, 2, 10, 2, 37, 42, "P", 156, 30, 37},
        {2, 5, 18, 5, 33, 38, " P", 156, 30, 38}, {3, 0, 0, 5, 0, 0, "", 0, 0, 38},
        {-1, 0, 0, 5, 0, 0, "", 0, 0, 38},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.anschluss);
        zeichne(0, 2, f.anschluss, true);
        EXPECT_EQ(boxWidth(*r, 170, 5, 178, 18), f.schnittoben == 5 ? w2 : -1);
        EXPECT_EQ(boxWidth(*r, 170, 2, 178, 10), f.schnittoben == 2 ? w2 : -1);
        EXPECT_EQ(lineWidth(*r, 174, f.achse, 174, f.achse + 8), w3);
        EXPECT_EQ(lineWidth(*r, 174, f.achse, 181.5, f.achse), w3);
        EXPECT_TRUE(textAt(*r, "Z", 172, f.achse + 8));
        EXPECT_TRUE(textAt(*r, "X", 182, 0));
        if (f.ktoben > 0) {
            EXPECT_EQ(boxWidth(*r, 150, f.ktoben, 154, f.ktunten), w2);
            EXPECT_EQ(boxWidth(*r, 151, f.ktunten, 153, f.ktunten + 1), w2);
        }
        for (const char* p : {" P", "P", "  P"})
            EXPECT_EQ(anzahl(p), std::string(p) == f.p ? 1 : 0) << '"' << p << '"';
        const auto alpha = textsOf(*r, platform::symbolToGreek("a"));
        ASSERT_EQ(alpha.size(), f.alphax > 0 ? 1u : 0u);
        if (f.alphax > 0) {
            EXPECT_EQ(alpha[0].fontName, "Symbol");
            EXPECT_NEAR(alpha[0].x, f.alphax, 1e-3);
            EXPECT_NEAR(alpha[0].y, f.alphay, 1e-3);
        }
        EXPECT_EQ(lineWidth(*r, 168, 42, 168, f.hspitze), w1);
        EXPECT_TRUE(textAt(*r, "H", 170, 39));
    }
    // The girder resting on the end carriage: its underside on the carriage and the stop at 160.
    zeichne(0, 2, 1);
    EXPECT_EQ(lineWidth(*r, 154, 37, 178, 37), w2);
    EXPECT_EQ(lineWidth(*r, 160, 37, 160, 34), w2);
    EXPECT_EQ(lineWidth(*r, 154, 38, 179, 38), -1);
    zeichne(0, 2, 2);
    EXPECT_EQ(lineWidth(*r, 154, 38, 179, 38), w2);
    EXPECT_EQ(lineWidth(*r, 150, 30, 150, 33), w2);
}

TEST_F(SoloKranplanTest, HCorrectionAndAsymmetricEndCarriageSwitchHAndR1) {
    // Crane type, H correction, asymmetric end carriage; whether "H" and "R1" are drawn.
    struct Fall {
        int16_t typ;
        bool hkorrektur, asymm, h, r1;
    };
    const Fall fälle[] = {
        {0, false, false, false, false}, {0, true, false, true, false},
        {0, false, true, false, true},   {0, true, true, true, true},
        {1, false, false, true, false},  {1, true, true, true, false},
        {2, false, false, true, false},  {2, false, true, true, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.typ << f.hkorrektur << f.asymm);
        zeichne(f.typ, 2, 0, f.hkorrektur, f.asymm);
        EXPECT_EQ(anzahl("H"), f.h ? 1 : 0);
        EXPECT_EQ(anzahl("R1"), f.r1 ? 1 : 0);
    }
    // R1 runs from the wheel axis to the girder axis of the side view, on its extension lines.
    zeichne(0, 2, 0, false, true);
    EXPECT_EQ(lineWidth(*r, 150, 17, 150, 1.5), w1);
    EXPECT_EQ(lineWidth(*r, 174, 8, 174, 1.5), w1);
    EXPECT_NEAR(r->findText("R1")->x + common::ausgabe().TextWidth("R1") / 2, (150 + 174) / 2.0,
                1e-3);
    zeichne(2, 2, 0, false, true);
    EXPECT_EQ(lineWidth(*r, 174, 8, 174, 24), w1);
    EXPECT_NEAR(r->findText("R1")->x + common::ausgabe().TextWidth("R1") / 2, (160 + 174) / 2.0,
                1e-3);
    zeichne(2, 2, 0, false, false);
    EXPECT_EQ(lineWidth(*r, 174, 8, 174, 24), -1);
    // The suspension crane's H is a mark at the hanging girder; the angle crane's a dimension.
    EXPECT_TRUE(textAt(*r, "H", 167, 15));
    zeichne(1, 2);
    EXPECT_NEAR(r->findText("H")->x + common::ausgabe().TextWidth("H") / 2, 170, 1e-3);
    EXPECT_EQ(lineWidth(*r, 168, 42, 168, 38), -1);
}

TEST_F(SoloKranplanTest, EachCraneTypeNamesItsInputsAndDrawsAtItsLineWidths) {
    struct Fall {
        int16_t typ;
        std::vector<std::string> texte, keine;
    };
    const std::vector<std::string> alle = {"S",     "R",     "X",      "Y",      "Z",     "1.1",
                                           "1.2",   "2.1",   "2.2",    "Mp1",    "Mp2",   "Mu1",
                                           "y Mp1", "x Mp2", "y0 Mu1", "y1 Mu1", "-x Mu1"};
    const Fall fälle[] = {
        {0, {" P"}, {"SR", "S1", "S2", "  P"}},
        {1, {"SR", "  P", "H"}, {"S1", "S2", " P", "R1"}},
        {2, {"S1", "S2", " P", "H"}, {"SR", "  P"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.typ);
        zeichne(f.typ, 2, 0, true);
        // Wheel 1.1 and the axis X stand in the plan and in the side view.
        for (const auto& t : alle) EXPECT_EQ(anzahl(t), t == "1.1" || t == "X" ? 2 : 1) << t;
        for (const auto& t : f.texte) EXPECT_EQ(anzahl(t), 1) << t;
        for (const auto& t : f.keine) EXPECT_EQ(anzahl(t), 0) << t;
        // Only type 0 shows the slope angle of the girder end.
        EXPECT_EQ(anzahl(platform::symbolToGreek("a")), f.typ == 0 ? 1 : 0);
        // Every text in "Times New Roman" 12 regular but the angle sign; the plan in its frame.
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) {
            EXPECT_EQ(op.fontName,
                      op.text == platform::symbolToGreek("a") ? "Symbol" : "Times New Roman")
                << op.text;
            EXPECT_EQ(op.fontSize, 12);
            EXPECT_FALSE(op.bold || op.italic);
        }
        for (const DrawOp::Kind art : {DrawOp::Kind::Line, DrawOp::Kind::Box})
            for (const DrawOp& op : r->opsOf(art)) {
                EXPECT_TRUE(op.x >= 0 && op.x <= 187 && op.x2 >= 0 && op.x2 <= 187) << op.x;
                EXPECT_TRUE(op.y >= 0 && op.y <= 43 && op.y2 >= 0 && op.y2 <= 43) << op.y;
            }
        EXPECT_EQ(common::ausgabe().FontName(), "Times New Roman");
    }

    // The widths: end carriage centre lines w1, outlines and girder w2, rails and axes w3, the
    // distributed mass w4, the dimensions w1. A box or a line of a crane type, -1 when absent.
    struct Strich {
        int16_t typ;
        bool kasten;
        double x1, y1, x2, y2;
        int breite;
    };
    const Strich striche[] = {
        {0, false, 12, 4, 12, 34, w1},    {0, true, 10, 4, 14, 34, w2},
        {0, false, 12, 34, 12, 42, w3},   {0, false, 136, 4, 136, 0, w3},
        {0, true, 14, 16, 134, 22, w2},   {0, false, 12, 19, 20, 19, w3},
        {0, false, 70, 30, 130, 30, w4},  {0, false, 115, 19, 125, 19, w1},
        {0, true, 85, 8, 93, 11, w3},     {0, false, 150, 23, 171, 23, w1},
        {1, true, 14, 14, 134, 20, w2},   {1, false, 12, 19, 134, 19, w1},
        {1, false, 115, 19, 125, 19, -1}, {1, true, 170, 7, 178, 20, w2},
        {1, false, 170.5, 7, 181, 7, w3}, {1, true, 151, 39, 153, 41.5, w2},
        {2, true, 15, 4, 19, 34, w2},     {2, true, 2, 16, 15, 22, w2},
        {2, true, 138, 16, 149, 22, w2},  {2, false, 5, 22, 5, 24, w2},
        {2, true, 170, 21, 178, 34, w2},  {2, false, 174, 21, 182, 21, w3},
    };
    for (const Strich& s : striche) {
        SCOPED_TRACE(testing::Message() << s.typ << ": " << s.x1 << ", " << s.y1);
        zeichne(s.typ, 1);
        EXPECT_EQ(
            s.kasten ? boxWidth(*r, s.x1, s.y1, s.x2, s.y2) : lineWidth(*r, s.x1, s.y1, s.x2, s.y2),
            s.breite);
    }
    zeichne(0, 1);
    EXPECT_EQ(common::ausgabe().DrawWidth(), w1);
    zeichne(1, 1);
    EXPECT_TRUE(textAt(*r, "Y", 19, 14));
    zeichne(2, 1);
    EXPECT_TRUE(textAt(*r, "1.1", 20, 30));

    // No crane type, no plan.
    zeichne(-1, 2);
    EXPECT_TRUE(r->ops().empty());
}

// No line of the side view runs through the wheel's label 1.1: the wheel's axis, which the angle
// trolley's plan draws up to the SR dimension, stands left of it, the end carriage's edges above
// and below its letters.
TEST_F(SoloKranplanTest, SideViewsWheelLabelStandsClearOfItsLines) {
    for (const int16_t typ : {0, 1, 2}) {
        zeichne(typ, 1);
        // opsOf hands out a copy: it is kept while the label points into it.
        const auto texte = r->opsOf(platform::DrawOp::Kind::Text);
        const platform::DrawOp* label = nullptr;
        for (const platform::DrawOp& op : texte)
            if (op.text == "1.1" && op.x > 140) label = &op;
        ASSERT_NE(label, nullptr) << typ;
        r->setFontName(label->fontName);
        r->setFontSize(label->fontSize);
        const double x0 = label->x, x1 = label->x + r->TextWidth("1.1");
        const double y0 = label->y + 0.3 * r->TextHeight(), y1 = label->y + 0.7 * r->TextHeight();
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Line)) {
            const bool senkrecht = op.x == op.x2 && op.x > x0 && op.x < x1 &&
                                   std::max(op.y, op.y2) > y0 && std::min(op.y, op.y2) < y1;
            const bool waagrecht = op.y == op.y2 && op.y > y0 && op.y < y1 &&
                                   std::max(op.x, op.x2) > x0 && std::min(op.x, op.x2) < x1;
            EXPECT_FALSE(senkrecht || waagrecht)
                << typ << ": line " << op.x << "," << op.y << " to " << op.x2 << "," << op.y2;
        }
    }
}

TEST_F(SoloKranplanTest, EachCraneTypePrintsItsPlanToPdf) {
    core::test::TempDir ordner;
    struct Fall {
        int16_t typ;
        std::vector<std::string> namen;
    };
    const Fall fälle[] = {
        {0, {"S", "R", "T1", "T2", "α", "Mp1", "y0 Mu1", "1.1", "2.2"}},
        {1, {"S", "R", "T1", "T2", "SR", "H", "Mp1"}},
        {2, {"S", "R", "T1", "T2", "S1", "S2", "H", "Mp1"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.typ);
        const std::filesystem::path pdf = ordner.path() / ("Kran" + std::to_string(f.typ) + ".pdf");
        common::druckerwählen(platform::pdfPrinterName, pdf);
        common::ausgabestart(297, false, fenster);
        common::ausgabe().setScaleLeft(-15);
        common::ausgabe().setScaleTop(-20);
        ZeichneKranplan(core::einträgerkrantyp(f.typ), 3, 0, true, true);
        common::ausgabeende(false);
        common::druckersetzen(nullptr);
        std::istringstream text(common::test::pdftext(pdf));
        std::set<std::string> wörter;
        for (std::string wort; text >> wort;) wörter.insert(wort);
        // Labels of several words come out as single words too.
        for (const auto& name : f.namen) {
            std::istringstream teile(name);
            for (std::string wort; teile >> wort;) EXPECT_TRUE(wörter.count(wort)) << wort;
        }
        EXPECT_EQ(wörter.count("α"), f.typ == 0 ? 1u : 0u);
        EXPECT_TRUE(wörter.count("T3"));
    }
}

}  // namespace
}  // namespace torvel::solo
