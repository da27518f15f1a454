// The crane plans on the recorder: what each crane type, connection kind, trolley count and
// asymmetric end carriage add or leave out, and the state the output object is left in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/tests/Pdfdruck.h"
#include "core/tests/TempDir.h"
#include "duo/report/Kranplan.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"

namespace torvel::duo {
namespace {

using platform::DrawOp;

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

bool gleich(double a, double b) { return std::abs(a - b) < 1e-4; }

class KranplanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        // A 600-dpi printer: the four line weights are 5, 10, 15 and 20 device pixels.
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(500, false, fenster);
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    const DrawOp* text(const std::string& t) const { return r->findText(t); }
    bool textbei(const std::string& t, double x, double y) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
            if (op.text == t && gleich(op.x, x) && gleich(op.y, y)) return true;
        return false;
    }
    int anzahl(const std::string& t) const {
        int n = 0;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) n += op.text == t;
        return n;
    }
    // A line from (x, y) by (dx, dy); -1 when absent, else its width.
    int linie(double x, double y, double dx, double dy) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
            if ((gleich(op.x, x) && gleich(op.y, y) && gleich(op.x2, x + dx) &&
                 gleich(op.y2, y + dy)) ||
                (gleich(op.x2, x) && gleich(op.y2, y) && gleich(op.x, x + dx) &&
                 gleich(op.y, y + dy)))
                return op.drawWidth;
        return -1;
    }
    int kasten(double x, double y, double w, double h) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Box))
            if (gleich(std::min(op.x, op.x2), std::min(x, x + w)) &&
                gleich(std::min(op.y, op.y2), std::min(y, y + h)) &&
                gleich(std::abs(op.x2 - op.x), std::abs(w)) &&
                gleich(std::abs(op.y2 - op.y), std::abs(h)))
                return op.drawWidth;
        return -1;
    }
    bool kreis(double x, double y, double radius) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
            if (gleich(op.x, x) && gleich(op.y, y) && gleich(op.rx, radius) && op.span > 6.28)
                return true;
        return false;
    }

    Druckziel fenster;
    platform::RecorderOutput* r = nullptr;
};

TEST_F(KranplanTest, TrolleyCountSetsTheTrolleysAndTheGapsInTheInnerGirderEdges) {
    struct Fall {
        int16_t katzen;
        std::vector<std::pair<double, double>> kanten;  // inner edge pieces besides 14-28
        std::vector<std::string> namen;
    };
    const Fall fälle[] = {
        {1, {{38, 134}}, {"T1"}},
        {2, {{38, 44}, {54, 134}}, {"T1", "T2"}},
        {3, {{38, 44}, {54, 60}, {70, 134}}, {"T1", "T2", "T3"}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.katzen);
        r->clear();
        ZeichneDGKran(fall.katzen, core::Krantyp::zweiträger, 0, false);
        for (const double y : {22.0, 31.0}) {
            EXPECT_EQ(linie(14, y, 14, 0), 10);
            for (const auto& [von, bis] : fall.kanten) EXPECT_EQ(linie(von, y, bis - von, 0), 10);
        }
        const double ort[3] = {28, 44, 60};
        for (std::size_t k = 0; k < 3; ++k) {
            const bool da = k < fall.namen.size();
            EXPECT_EQ(kasten(ort[k], 18, 10, 17), da ? 15 : -1) << k;
            EXPECT_EQ(textbei("T" + std::to_string(k + 1), 31 + 16 * k, 24), da) << k;
        }
        // Never a whole inner edge on a crane with box trolleys.
        EXPECT_EQ(linie(14, 22, 120, 0), -1);
    }
}

TEST_F(KranplanTest, EightWheelCraneHasBogiesAndItsOwnR1Only) {
    for (const bool asymm : {false, true}) {
        r->clear();
        ZeichneDGKran(2, core::Krantyp::zweiträgerAchtrad, 0, asymm);
        EXPECT_TRUE(textbei("1.4", 2, 3));
        EXPECT_TRUE(textbei("2.4", 140, 3));
        EXPECT_FALSE(text("1.2") && text("1.2")->x < 100);
        // Bogie joints: weight 1 on end carriage 1, weight 2 on end carriage 2.
        EXPECT_EQ(linie(10, 25, 4, 0), 5);
        EXPECT_EQ(linie(10, 27, 4, 0), 5);
        EXPECT_EQ(linie(134, 25, 4, 0), 10);
        EXPECT_EQ(linie(134, 27, 4, 0), 10);
        // Side view with its second wheel and R1 between the wheels, whatever KtAsymm says.
        EXPECT_TRUE(kreis(170, 21, 3));
        EXPECT_EQ(anzahl("1.2"), 1);
        EXPECT_EQ(anzahl("R1"), 1);
        EXPECT_EQ(linie(163, 13, 14, 0), 10);
        EXPECT_EQ(linie(177, 13, 0, 8), 10);
    }
    r->clear();
    ZeichneDGKran(2, core::Krantyp::zweiträger, 0, false);
    EXPECT_TRUE(textbei("1.2", 2, 3));
    EXPECT_EQ(linie(10, 25, 4, 0), -1);
    EXPECT_FALSE(kreis(170, 21, 3));
    EXPECT_EQ(linie(163, 21, 19, 0), 10);
}

// The side view's wheel numbers stand above the end carriage's outline (145 to 177 by 13 to
// 21), not inside it against its top line.
TEST_F(KranplanTest, SideViewWheelNumbersStandClearOfTheEndCarriage) {
    for (const int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        r->clear();
        ZeichneDGKran(2, core::zweiträgerkrantyp(typ), 0, false);
        int geprüft = 0;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) {
            if ((op.text != "1.1" && op.text != "1.2") || op.x < 140) continue;
            ++geprüft;
            r->setFontName(op.fontName);
            r->setFontSize(op.fontSize);
            EXPECT_LE(op.y + r->TextHeight(op.text), 13) << op.text;
            EXPECT_GT(op.x, 145) << op.text;
        }
        EXPECT_EQ(geprüft, typ == 2 ? 2 : 1);
    }
}

// The suspension crane's side view: the wheel number stands outside the end carriage's
// outline (155 to 187 by 13 to 21) and its box meets no line and not the wheel (160, 13) r 3.
TEST_F(KranplanTest, SuspensionCraneSideViewWheelNumberMeetsNoLine) {
    for (const bool asymmetrisch : {false, true}) {
        SCOPED_TRACE(asymmetrisch);
        r->clear();
        ZeichneDGHKran(2, asymmetrisch);
        const std::vector<DrawOp> texte = r->opsOf(DrawOp::Kind::Text);
        const DrawOp* nummer = nullptr;
        for (const DrawOp& op : texte)
            if (op.text == "1.1" && op.x > 145) nummer = &op;
        ASSERT_NE(nummer, nullptr);
        r->setFontName(nummer->fontName);
        r->setFontSize(nummer->fontSize);
        const double x0 = nummer->x, y0 = nummer->y;
        const double x1 = x0 + r->TextWidth("1.1"), y1 = y0 + r->TextHeight("1.1");
        const auto innen = [&](double x, double y) { return x > x0 && x < x1 && y > y0 && y < y1; };
        EXPECT_FALSE(x1 > 155 && y1 > 13 && y0 < 21) << x0 << " " << y0;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
            for (int i = 0; i <= 200; ++i) {
                const double t = i / 200.0;
                EXPECT_FALSE(innen(op.x + t * (op.x2 - op.x), op.y + t * (op.y2 - op.y)))
                    << "line " << op.x << "," << op.y << " " << op.x2 << "," << op.y2;
            }
        for (int i = 0; i < 360; ++i) {
            const double w = i * 3.14159265 / 180;
            EXPECT_FALSE(innen(160 + 3 * std::cos(w), 13 + 3 * std::sin(w))) << i;
        }
    }
}

TEST_F(KranplanTest, AsymmetricEndCarriageAddsR1ToTheSideViewOfTypes1And4) {
    for (const int16_t typ : {1, 4}) {
        SCOPED_TRACE(typ);
        r->clear();
        ZeichneDGKran(2, core::zweiträgerkrantyp(typ), 0, false);
        EXPECT_EQ(text("R1"), nullptr);
        r->clear();
        ZeichneDGKran(2, core::zweiträgerkrantyp(typ), 0, true);
        const DrawOp* r1 = text("R1");
        ASSERT_NE(r1, nullptr);
        // The dimension runs from the wheel axis at 150 to the dash-dot axis at 179.
        // Its text centred between the wheel axis at 150 and the dash-dot axis at 179.
        EXPECT_NEAR(r1->x + common::ausgabe().TextWidth("R1") / 2, 164.5, 0.01);
        bool links = false, rechts = false;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line)) {
            links = links || (gleich(op.x, 150) && gleich(op.y, 26) && op.x2 > 150);
            rechts = rechts || (gleich(op.x, 179) && gleich(op.y, 26) && op.x2 < 179);
        }
        EXPECT_TRUE(links && rechts);
    }
}

TEST_F(KranplanTest, ConnectionKindPlacesTheGirderEndAndTheSideViewAxes) {
    r->clear();
    ZeichneDGKran(2, core::Krantyp::zweiträger, 1, false);
    EXPECT_EQ(kasten(155, 3, 8, 10), 10);
    EXPECT_EQ(linie(155, 21, 8, 0), 10);
    EXPECT_EQ(linie(159, 3, 8, 0), 15);
    EXPECT_TRUE(textbei("Z", 157, 13));
    // Its end detail: the end carriage below the buffer at y 43 to 47.
    EXPECT_EQ(linie(154, 43, 8, 4), 10);
    EXPECT_TRUE(textbei("X1", 168, 2));
    for (const int16_t art : {0, 2}) {
        SCOPED_TRACE(art);
        r->clear();
        ZeichneDGKran(2, core::Krantyp::zweiträger, art, false);
        EXPECT_EQ(kasten(155, 8, 8, 13), 10);
        EXPECT_EQ(kasten(155, 3, 8, 10), -1);
        EXPECT_EQ(linie(159, 8, 8, 0), 15);
        EXPECT_TRUE(textbei("Z", 157, 16));
        EXPECT_EQ(linie(154, 50, 8, 4), 10);
    }
    r->clear();
    ZeichneDGKran(2, core::Krantyp::zweiträger, 0, false);
    EXPECT_EQ(linie(154, 41, 24, 0), 10);
    EXPECT_EQ(linie(150, 37, 30, 0), -1);
    r->clear();
    ZeichneDGKran(2, core::Krantyp::zweiträger, 2, false);
    EXPECT_EQ(linie(150, 37, 30, 0), 10);
}

TEST_F(KranplanTest, AngleCraneDrawsThreeBoxTrolleysWholeEdgesAndItsEndDetail) {
    struct Fall {
        int16_t art;
        double zx, zy, hx, hy;
    };
    for (const Fall fall :
         {Fall{0, 160, 39, 170, 47}, Fall{1, 152, 39, 170, 45}, Fall{2, 156.5, 41, 170, 52}}) {
        SCOPED_TRACE(fall.art);
        r->clear();
        ZeichneDGKran(3, core::Krantyp::zweiträgerKopfträgerUnten, fall.art, false);
        for (const double x : {28.0, 44.0, 60.0}) {
            EXPECT_EQ(kasten(x, 13.5, 10, 1.5), 15);
            EXPECT_EQ(kasten(x, 22, 10, 9), 15);
            EXPECT_EQ(kasten(x, 36.5, 10, 1.5), 15);
            EXPECT_EQ(linie(x, 15, 0, 22), 5);
            EXPECT_EQ(linie(x + 10, 15, 0, 22), 5);
        }
        EXPECT_EQ(linie(14, 22, 120, 0), 10);
        EXPECT_EQ(linie(14, 31, 120, 0), 10);
        // The angle sign in the Symbol font, H as a text with an arrow, no H dimension.
        const DrawOp* alpha = text(platform::symbolToGreek("a"));
        ASSERT_NE(alpha, nullptr);
        EXPECT_EQ(alpha->fontName, "Symbol");
        EXPECT_TRUE(gleich(alpha->x, fall.zx) && gleich(alpha->y, fall.zy));
        EXPECT_TRUE(textbei("H", fall.hx, fall.hy));
        EXPECT_EQ(anzahl("H"), 1);
        EXPECT_EQ(r->findText("P", true) != nullptr, true);
    }
    r->clear();
    ZeichneDGKran(2, core::Krantyp::zweiträgerKopfträgerUnten, 5, false);
    EXPECT_EQ(text("H"), nullptr);
}

TEST_F(KranplanTest, SuspensionCranePlanVariesOnlyWithTrolleysAndAsymmetry) {
    ZeichneDGHKran(2, false);
    EXPECT_TRUE(textbei("R", 172, 3.5));
    EXPECT_EQ(text("R1"), nullptr);
    EXPECT_EQ(linie(160, 6, 10, 0), 5);
    for (const char* t : {"S", "S1", "S2", "1.1", "1.2", "2.1", "2.2", "T1", "T2", " P"})
        EXPECT_NE(text(t), nullptr) << t;
    EXPECT_EQ(text("T3"), nullptr);
    EXPECT_EQ(text("H"), nullptr);
    EXPECT_EQ(kasten(138, 16, 12, 6), 10);
    EXPECT_EQ(kasten(44, 22, 10, 9), 15);
    EXPECT_EQ(linie(22, 22, 112, 0), 10);
    // The mass dimensions start at the left girder end.
    EXPECT_TRUE(r->findText("y Mp1") && r->findText("y Mp1")->x < 50);

    r->clear();
    ZeichneDGHKran(3, true);
    EXPECT_TRUE(textbei("R", 172, 1.5));
    EXPECT_EQ(linie(160, 4, 10, 0), 5);
    EXPECT_NE(text("R1"), nullptr);
    EXPECT_NE(text("T3"), nullptr);
    r->clear();
    ZeichneDGHKran(1, false);
    EXPECT_EQ(text("T2"), nullptr);
    EXPECT_EQ(kasten(44, 22, 10, 9), -1);
}

TEST_F(KranplanTest, FontAndLineWidthAreRestoredAfterEveryPlan) {
    for (int fall = 0; fall < 3; ++fall) {
        platform::DrawingOutput& a = common::ausgabe();
        a.setFontName("Arial");
        a.setFontSize(7);
        a.setFontBold(true);
        a.setFontItalic(true);
        a.setDrawWidth(33);
        if (fall == 0) ZeichneDGKran(2, core::Krantyp::zweiträgerKopfträgerUnten, 1, true);
        if (fall == 1) ZeichneDGKran(1, core::Krantyp::zweiträgerAchtrad, 0, false);
        if (fall == 2) ZeichneDGHKran(2, true);
        EXPECT_EQ(a.FontName(), "Times New Roman");
        EXPECT_EQ(a.FontSize(), 12);
        EXPECT_FALSE(a.FontBold());
        EXPECT_FALSE(a.FontItalic());
        EXPECT_EQ(a.DrawWidth(), 5);
        // The girder labels alone are bold; the plan stays within 0..187 by 0..56 mm.
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
            EXPECT_EQ(op.bold, op.text.rfind("1/2 = ", 0) == 0) << op.text;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line)) {
            EXPECT_TRUE(op.x >= 0 && op.x <= 187 && op.x2 >= 0 && op.x2 <= 187) << op.x;
            EXPECT_TRUE(op.y >= 0 && op.y <= 56 && op.y2 >= 0 && op.y2 <= 56) << op.y;
        }
        r->clear();
    }
}

TEST(KranplanPdf, PlanPrintsToThePdfPrinterWithItsNames) {
    platform::ensureApplication();
    core::test::TempDir ordner;
    const std::filesystem::path pdf = ordner.path() / "Kran.pdf";
    Druckziel fenster;
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(297, false, fenster);
    common::ausgabe().setScaleLeft(-15);
    common::ausgabe().setScaleTop(-20);
    ZeichneDGKran(2, core::Krantyp::zweiträger, 0, false);
    common::ausgabeende(false);
    common::druckersetzen(nullptr);
    const std::string text = common::test::pdftext(pdf);
    for (const char* t : {"S", "R", "T1", "T2", "1.1", "2.2", "Mp1", "y0 Mu1"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// The report draws the plan from 4 mm left of the text's origin at -20, and the footer's frame
// runs from that origin 175 mm to the right. The side view's end detail reached to x 182 of the
// plan, 198 mm on the page, past the frame; now nothing of the plan of any box or angle crane,
// line, circle or text, reaches past it.
TEST_F(KranplanTest, CranePlanOfTheReportKeepsWithinTheFootersFrame) {
    constexpr double rahmenrechts = 175 + 20;
    for (const int16_t typ : {1, 2, 4})
        for (const int16_t art : {0, 1, 2})
            for (const bool asymm : {false, true}) {
                SCOPED_TRACE(std::to_string(typ) + " " + std::to_string(art) + " " +
                             std::to_string(asymm));
                r->clear();
                r->setScaleLeft(-16);
                ZeichneDGKran(2, core::zweiträgerkrantyp(typ), art, asymm);
                EXPECT_DOUBLE_EQ(r->ScaleLeft(), -16);
                double rechts = 0;
                for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
                    rechts = std::max({rechts, op.pageX, op.pageX2});
                for (const DrawOp& op : r->opsOf(DrawOp::Kind::Box))
                    rechts = std::max({rechts, op.pageX, op.pageX2});
                for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
                    rechts = std::max(rechts, op.pageX + op.rx);
                for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text)) {
                    r->setFontName(op.fontName);
                    r->setFontSize(op.fontSize);
                    rechts = std::max(rechts, op.pageX + r->TextWidth(op.text));
                }
                EXPECT_GT(rechts, 180);  // the end detail is drawn
                EXPECT_LE(rechts, rahmenrechts);
            }
}

}  // namespace
}  // namespace torvel::duo
