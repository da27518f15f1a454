// The box and H-profile end-carriage sketches on a 600-dpi recorder: what each argument
// adds or removes, where the labels stand and the fixed frame of the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "drawings/Kopftraegerskizze.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"

namespace torvel::project {
namespace {

using platform::DrawOp;

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

bool gleich(double a, double b) { return std::abs(a - b) < 1e-4; }

class KopftraegerskizzeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        // A 600-dpi printer, so that one device pixel and the scaled thin width differ.
        auto recorder = std::make_unique<platform::RecorderOutput>(2.4);
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(500, false, fenster);
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    void zeichnen(const std::function<void()>& skizze) {
        r->clear();
        skizze();
    }
    const DrawOp* text(const std::string& t) const { return r->findText(t); }
    int texte(const std::string& t) const {
        const auto alle = r->texts();
        return static_cast<int>(std::count(alle.begin(), alle.end(), t));
    }
    // Width of the line between the two points, either way round; -1 when absent.
    int linie(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line))
            if ((gleich(op.x, x1) && gleich(op.y, y1) && gleich(op.x2, x2) && gleich(op.y2, y2)) ||
                (gleich(op.x, x2) && gleich(op.y, y2) && gleich(op.x2, x1) && gleich(op.y2, y1)))
                return op.drawWidth;
        return -1;
    }
    int rechteck(double xa, double ya, double xb, double yb) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Box))
            if (gleich(std::min(op.x, op.x2), xa) && gleich(std::min(op.y, op.y2), ya) &&
                gleich(std::max(op.x, op.x2), xb) && gleich(std::max(op.y, op.y2), yb))
                return op.drawWidth;
        return -1;
    }
    int kreise() const {
        int n = 0;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc)) n += std::abs(op.span) > 6.28;
        return n;
    }
    int kästen() const { return static_cast<int>(r->opsOf(DrawOp::Kind::Box).size()); }
    // Extent of every drawn element (texts by their top left corner).
    struct Rahmen {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    };
    Rahmen rahmen() const {
        Rahmen b;
        const auto nimm = [&](double x, double y) {
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        };
        for (const DrawOp& op : r->ops()) {
            if (op.kind == DrawOp::Kind::Arc) {
                nimm(op.x - op.rx, op.y - op.ry);
                nimm(op.x + op.rx, op.y + op.ry);
            } else if (op.kind == DrawOp::Kind::Text) {
                nimm(op.x, op.y);
            } else if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Box) {
                nimm(op.x, op.y);
                nimm(op.x2, op.y2);
            }
        }
        return b;
    }

    Druckziel fenster;
    platform::RecorderOutput* r = nullptr;
};

TEST_F(KopftraegerskizzeTest, GuideRollersAddRollersL1AndMf) {
    for (int16_t ktform : {1, 2, 3}) {
        SCOPED_TRACE(ktform);
        zeichnen([&] { zeichnekopfträger(ktform, 0, 0, 2); });
        const int ohne = kästen();
        EXPECT_FALSE(text("L1"));
        EXPECT_FALSE(text("Mf"));
        EXPECT_EQ(linie(8, 26, 8, 38), -1);
        EXPECT_EQ(rechteck(4, 28, 12, 30), -1);
        zeichnen([&] { zeichnekopfträger(ktform, 0, 1, 2); });
        // Both ends carry a roller, except the right end of the four-wheel carriage.
        EXPECT_EQ(kästen() - ohne, ktform == 3 ? 2 : 4);
        EXPECT_EQ(rechteck(4, 28, 12, 30), common::strichstärke(2));
        EXPECT_EQ(rechteck(87.5, 28, 95.5, 30) > 0, ktform != 3);
        EXPECT_TRUE(text("L1"));
        EXPECT_EQ(linie(8, 26, 8, 38), common::strichstärke(1));
        ASSERT_TRUE(text("Mf"));
        EXPECT_TRUE(gleich(text("Mf")->x, 2) && gleich(text("Mf")->y, 31.5));
        EXPECT_EQ(linie(7, 30, 5, 32), common::strichstärke(1));
    }
}

TEST_F(KopftraegerskizzeTest, HolesByFormAndFlag) {
    struct Fall {
        int16_t ktform;
        int löcher;
        double maßlinks;  // left end of the " d" dimension
    };
    for (const Fall f : {Fall{1, 1, 46}, Fall{2, 2, 34}, Fall{3, 1, 46}}) {
        SCOPED_TRACE(f.ktform);
        zeichnen([&] { zeichnekopfträger(f.ktform, 0, 1, 1); });
        const int ohne = kreise();
        EXPECT_FALSE(text(" d"));
        zeichnen([&] { zeichnekopfträger(f.ktform, 1, 1, 1); });
        EXPECT_EQ(kreise() - ohne, f.löcher);
        EXPECT_EQ(texte(" d"), 1);
        // The extension lines of the dimension rise from the left hole's centre line, thin.
        EXPECT_EQ(linie(f.maßlinks, 17.5, f.maßlinks, 4), common::strichstärke(1));
        EXPECT_EQ(linie(f.maßlinks + 8, 17.5, f.maßlinks + 8, 4), common::strichstärke(1));
        // Holes are drawn one device pixel wide.
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
            if (gleich(op.rx, 4)) {
                EXPECT_EQ(op.drawWidth, 1);
            }
    }
}

TEST_F(KopftraegerskizzeTest, FourWheelCarriageIsLongerWithoutRightBuffer) {
    zeichnen([] { zeichnekopfträger(3, 0, 1, 1); });
    EXPECT_EQ(rechteck(10, 10, 95, 25), common::strichstärke(2));
    EXPECT_EQ(rechteck(90, 13, 95, 17), -1);
    EXPECT_EQ(rechteck(5, 13, 10, 17), common::strichstärke(1));
    zeichnen([] { zeichnekopfträger(2, 0, 1, 1); });
    EXPECT_EQ(rechteck(10, 10, 90, 25), common::strichstärke(2));
    EXPECT_EQ(rechteck(90, 13, 95, 17), common::strichstärke(1));
}

TEST_F(KopftraegerskizzeTest, ConnectionTypeChoosesOneSection) {
    struct Fall {
        int16_t typ;
        bool a, b, c;
        double schrift;
    };
    for (const Fall f : {Fall{1, true, false, false, 16}, Fall{2, false, true, false, 12},
                         Fall{3, false, false, true, 12}}) {
        SCOPED_TRACE(f.typ);
        zeichnen([&] { zeichnekopfträger(2, 1, 1, f.typ); });
        EXPECT_EQ(rechteck(124, 10, 126, 25) > 0, f.a);  // plate of A
        EXPECT_EQ(linie(122, 1, 122, 15) > 0, f.b);      // girder over the carriage
        EXPECT_EQ(rechteck(134, 13, 136, 29) > 0, f.c);  // girder beside it
        // Only A prints its letter, at size 16; B and C stand where A would, no letter.
        EXPECT_EQ(text("A") != nullptr, f.a);
        EXPECT_FALSE(text("B") == nullptr);  // the width dimension
        EXPECT_EQ(texte("B"), 1);
        EXPECT_FALSE(text("C"));
        if (f.a) {
            EXPECT_EQ(text("A")->fontSize, 16);
        }
        EXPECT_EQ(r->FontSize(), f.schrift);
        EXPECT_EQ(r->DrawWidth(), common::strichstärke(1));
        for (const char* t : {"TO", "TU", "TA", "TI", "H", "P", "D", "R", "L2", "OS", "Mr", "Mk"})
            EXPECT_EQ(texte(t), 1) << t;
        // Section outline of B and C heavy.
        if (!f.a) {
            EXPECT_EQ(linie(134, 14, 134, 30), common::strichstärke(3));
        }
    }
}

TEST_F(KopftraegerskizzeTest, GirderEndOfTypeASlopesByForm) {
    zeichnen([] { zeichnekopfträger(1, 0, 0, 1); });
    EXPECT_GT(linie(126, 10, 141, 4), 0);  // up to the right
    EXPECT_EQ(linie(126, 25, 141, 31), -1);
    zeichnen([] { zeichnekopfträger(2, 0, 0, 1); });
    EXPECT_GT(linie(126, 25, 141, 31), 0);  // down to the right
    EXPECT_EQ(linie(126, 10, 141, 4), -1);
    // The report breaks the girder from y = 5 for every form, the editor's single-girder
    // sheet from y = 3; the first dash shows where.
    zeichnen([] { zeichnekopfträger(1, 0, 0, 1); });
    EXPECT_GT(linie(141, 5, 141, 8), 0);
    zeichnen([] { zeichnekopfträger(1, 0, 0, 1, true); });
    EXPECT_GT(linie(141, 3, 141, 6), 0);
    EXPECT_EQ(linie(141, 5, 141, 8), -1);
}

TEST_F(KopftraegerskizzeTest, LabelsStandAtTheirMarks) {
    zeichnen([] { zeichnekopfträger(2, 1, 1, 2); });
    r->setFontSize(12);
    struct Marke {
        const char* t;
        double x, y;
    };
    // Mr stands right of the wheel centre's mark, whose arm ends at 82.
    for (const Marke m : {Marke{"OS", 31, 30}, Marke{"Mr", 82.5, 18}, Marke{"Mk", 2, 5}}) {
        ASSERT_TRUE(text(m.t)) << m.t;
        EXPECT_TRUE(gleich(text(m.t)->x, m.x) && gleich(text(m.t)->y, m.y)) << m.t;
    }
    EXPECT_NE(linie(78, 20, 82, 20), -1);
    // Dimension texts centred on their lines: R between the wheels, L2 over the overhang,
    // B over the section; vertical H, P and D at the middle of their spans.
    const auto mitteX = [&](const char* t) { return text(t)->x + r->TextWidth(t) / 2; };
    const auto mitteY = [&](const char* t) { return text(t)->y + r->TextHeight(t) / 2; };
    EXPECT_NEAR(mitteX("R"), 50, 1e-3);
    EXPECT_NEAR(text("R")->y, 37 - 2.5, 1e-3);
    EXPECT_NEAR(mitteX("L2"), 15, 1e-3);
    EXPECT_NEAR(mitteX("B"), 128, 1e-3);
    EXPECT_NEAR(mitteX("H"), 30, 1e-3);
    EXPECT_NEAR(mitteY("H"), 17.5, 1e-3);
    EXPECT_NEAR(mitteY("P"), 20, 1e-3);
    EXPECT_NEAR(mitteX("D"), 69, 1e-3);
    EXPECT_NEAR(mitteY("D"), 20, 1e-3);
    // The wheel diameter's reference lines at 12 and 28 touch the right wheel.
    EXPECT_EQ(linie(67, 12, 79, 12), 1);
    EXPECT_EQ(linie(20, 28, 32, 28), 1);
}

TEST_F(KopftraegerskizzeTest, EveryVariantKeepsItsFixedFrame) {
    for (int16_t ktform : {1, 2, 3})
        for (int16_t loch : {0, 1})
            for (int16_t rollen : {0, 1})
                for (int16_t typ : {1, 2, 3}) {
                    SCOPED_TRACE(::testing::Message() << ktform << loch << rollen << typ);
                    zeichnen([&] { zeichnekopfträger(ktform, loch, rollen, typ); });
                    const Rahmen b = rahmen();
                    EXPECT_GE(b.y0, 0);
                    EXPECT_LE(b.y1, 40);
                    EXPECT_GE(b.x0, 0);
                    EXPECT_LE(b.x1, 150);
                }
}

TEST_F(KopftraegerskizzeTest, HProfileSketchByVariantAndGuideFlag) {
    struct Fall {
        int16_t variante;
        double führungslinie;  // x of the line under the guide roller
        double links, rechts;  // side view, section excluded
    };
    for (const Fall f : {Fall{1, 8, 0, 103}, Fall{2, 128.3, 118, 220}}) {
        SCOPED_TRACE(f.variante);
        zeichnen([&] { zeichneHProfKT(0, f.variante); });
        const int ohne = kästen();
        EXPECT_FALSE(text("L1"));
        EXPECT_FALSE(text("Mf"));
        EXPECT_EQ(r->FontSize(), 12);
        zeichnen([&] { zeichneHProfKT(1, f.variante); });
        EXPECT_EQ(kästen() - ohne, 4);
        EXPECT_TRUE(text("L1"));
        EXPECT_TRUE(text("Mf"));
        EXPECT_GT(linie(f.führungslinie, f.variante == 1 ? 26 : 40, f.führungslinie,
                        f.variante == 1 ? 38 : 49),
                  0);
        // Any other flag value draws no rollers.
        zeichnen([&] { zeichneHProfKT(2, f.variante); });
        EXPECT_EQ(kästen(), ohne);
        // The side view lies on its side of the section view, which both draw alike.
        zeichnen([&] { zeichneHProfKT(1, f.variante); });
        EXPECT_EQ(rechteck(103, 8, 118, 9.5), common::strichstärke(2));
        EXPECT_GT(linie(110, 9.5, 110, 23.4), 0);
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line)) {
            const double a = std::min(op.x, op.x2), b = std::max(op.x, op.x2);
            if (a >= 103 - 1e-6 && b <= 118 + 1e-6) continue;
            EXPECT_TRUE(a >= f.links - 1e-6 && b <= f.rechts + 1e-6) << a << " " << b;
        }
        EXPECT_FALSE(text(" OS < D "));
    }
    // Variant 1 labels.
    zeichnen([] { zeichneHProfKT(1, 1); });
    EXPECT_TRUE(gleich(text("OS")->x, 39) && gleich(text("OS")->y, 30));
    EXPECT_TRUE(gleich(text("Mk")->x, 22) && gleich(text("Mk")->y, 13));
    EXPECT_EQ(texte("L2"), 2);
    zeichnen([] { zeichneHProfKT(1, 2); });
    EXPECT_TRUE(gleich(text("Mr")->x, 201) && gleich(text("Mr")->y, 33));
    EXPECT_EQ(texte("L2"), 1);
}

}  // namespace
}  // namespace torvel::project
