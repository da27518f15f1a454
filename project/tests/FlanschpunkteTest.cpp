// The flange stress-point sketch on the recorder: the one-web and the middle-web form, each
// label at its mark whatever the entry position, and the caller's frame given back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"
#include "project/report/Flanschpunkte.h"

using namespace torvel;
using platform::DrawOp;

namespace {

class Blatt : public common::Druckfenster {
  public:
    void druckertaste() override {}
};

class Flanschpunkte : public testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        auto recorder = std::make_unique<platform::RecorderOutput>();
        rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(4200, false, blatt);
    }
    void TearDown() override { common::druckersetzen(nullptr); }

    // The sketch from a caller's frame: origin 30 mm down, 20 mm right, print position y.
    void zeichnen(bool einsteg, double y) {
        rec->clear();
        auto& a = common::ausgabe();
        a.setScaleLeft(-20);
        a.setScaleTop(-30);
        a.setCurrentX(3);
        a.setCurrentY(y);
        a.setFontName("Arial");
        a.setFontSize(10);
        a.setFontBold(true);
        a.setDrawWidth(3);
        project::zeichneflanschpunkte(einsteg);
    }
    std::vector<const DrawOp*> texte(const std::string& t) const {
        std::vector<const DrawOp*> v;
        for (const DrawOp& op : rec->ops())
            if (op.kind == DrawOp::Kind::Text && op.text == t) v.push_back(&op);
        return v;
    }
    const DrawOp* linie(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& op : rec->ops())
            if (op.kind == DrawOp::Kind::Line && std::abs(op.x - x1) < 1e-4 &&
                std::abs(op.y - y1) < 1e-4 && std::abs(op.x2 - x2) < 1e-4 &&
                std::abs(op.y2 - y2) < 1e-4)
                return &op;
        return nullptr;
    }
    int linienbeix(double x) const {
        int n = 0;
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Line))
            n += std::abs(op.x - x) < 1e-4 && std::abs(op.x2 - x) < 1e-4;
        return n;
    }

    Blatt blatt;
    platform::RecorderOutput* rec = nullptr;
};

struct Marke {
    const char* text;
    double x, y;
};

}  // namespace

TEST_F(Flanschpunkte, OneWebFormLabelsEachPointAtItsMark) {
    // The girder proof calls with the print position at 85 and 100 mm; both give one sketch.
    for (double eingang : {85.0, 100.0, 25.0}) {
        zeichnen(true, eingang);
        // Labels (x = 0 at 140 mm from the edge): under the ticks at 57, "3" at the leader's
        // end (19, 47), "R" above the arrow from (9, 45).
        for (const Marke& m :
             {Marke{"2", 3, 57}, Marke{"1", 8, 57}, Marke{"0", 15, 57}, Marke{"3", 19, 45}}) {
            const auto v = texte(m.text);
            ASSERT_EQ(v.size(), 1u) << m.text;
            EXPECT_NEAR(v[0]->x, m.x, 1e-6) << m.text;
            EXPECT_NEAR(v[0]->y, m.y, 1e-6) << m.text << " from " << eingang;
            EXPECT_NEAR(v[0]->pageX, m.x + 140, 1e-6);
            EXPECT_NEAR(v[0]->pageY, m.y + 30, 1e-6);
            EXPECT_EQ(v[0]->fontName, "Times New Roman");
            EXPECT_EQ(v[0]->fontSize, 12);
            EXPECT_FALSE(v[0]->bold);
        }
        const auto r = texte("R");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_NEAR(r[0]->x, 8, 1e-6);
        EXPECT_NEAR(r[0]->y, 41, 1e-6);
    }
    // Ticks of the points and the leader to the weld.
    for (double x : {4.0, 9.0, 17.0}) EXPECT_TRUE(linie(x, 54.5, x, 57.5)) << x;
    EXPECT_TRUE(linie(16, 50, 19, 47));
    // Web of 1 mm, weld at 4 px, flange to 28.5, the load at 2 px.
    ASSERT_TRUE(linie(16, 52, 16, 24));
    EXPECT_EQ(linie(16, 52, 16, 24)->drawWidth, 2);
    EXPECT_TRUE(linie(17, 52, 17, 24.5));
    ASSERT_TRUE(linie(14.5, 51.5, 15.5, 50.5));
    EXPECT_EQ(linie(14.5, 51.5, 15.5, 50.5)->drawWidth, 4);
    EXPECT_TRUE(linie(4, 54.5, 28.5, 54.5));
    ASSERT_TRUE(linie(9, 45, 9, 50));
    EXPECT_EQ(linie(9, 45, 9, 50)->drawWidth, 2);
    EXPECT_FALSE(linie(18, 52, 18, 24.5));
    EXPECT_FALSE(linie(25, 45, 25, 50));
    // The dashed centre line of the wheel at x = 26, from 26 down past 56.
    EXPECT_GT(linienbeix(26), 5);
    // The wheel: rim box and the two tread arcs.
    ASSERT_EQ(rec->opsOf(DrawOp::Kind::Box).size(), 1u);
    EXPECT_NEAR(rec->opsOf(DrawOp::Kind::Box)[0].pageX, 140, 1e-6);
    EXPECT_EQ(rec->opsOf(DrawOp::Kind::Arc).size(), 2u);
}

TEST_F(Flanschpunkte, MiddleWebFormHasTwoLoadsAndNoWeldPoint) {
    zeichnen(false, 85);
    EXPECT_TRUE(texte("3").empty());
    for (const char* t : {"2", "1", "0"}) EXPECT_EQ(texte(t).size(), 1u) << t;
    const auto r = texte("R");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0]->x, 24, 1e-6);
    EXPECT_NEAR(r[1]->x, 8, 1e-6);
    for (const DrawOp* op : r) EXPECT_NEAR(op->y, 41, 1e-6);
    // Web of 2 mm in the middle of the flange from 4 to 30, a load arrow either side.
    EXPECT_TRUE(linie(16, 52, 16, 24));
    EXPECT_TRUE(linie(18, 52, 18, 24.5));
    EXPECT_TRUE(linie(4, 54.5, 30, 54.5));
    EXPECT_TRUE(linie(30, 52, 30, 54.5));
    EXPECT_TRUE(linie(25, 45, 25, 50));
    EXPECT_TRUE(linie(9, 45, 9, 50));
    EXPECT_FALSE(linie(14.5, 51.5, 15.5, 50.5));
    EXPECT_FALSE(linie(16, 50, 19, 47));
    EXPECT_EQ(linienbeix(26), 0);
}

TEST_F(Flanschpunkte, OutlineStaysInItsBoxAndTheCallersFrameIsKept) {
    for (bool einsteg : {true, false}) {
        zeichnen(einsteg, 85);
        for (const DrawOp& op : rec->opsOf(DrawOp::Kind::Line)) {
            // The wheel's dashed centre line runs a little past the flange.
            if (op.x == 26 && op.x2 == 26) continue;
            for (double x : {op.x, op.x2}) {
                EXPECT_GE(x, -2 - 1e-4);
                EXPECT_LE(x, 30 + 1e-4);
            }
            for (double y : {op.y, op.y2}) {
                EXPECT_GE(y, 24 - 1e-4);
                EXPECT_LE(y, 57.5 + 1e-4);
            }
        }
        const auto& a = common::ausgabe();
        EXPECT_EQ(a.ScaleLeft(), -20);
        EXPECT_EQ(a.ScaleTop(), -30);
        EXPECT_EQ(a.CurrentY(), 85);
        EXPECT_EQ(a.CurrentX(), 3);
        EXPECT_EQ(a.FontName(), "Arial");
        EXPECT_EQ(a.FontSize(), 10);
        EXPECT_TRUE(a.FontBold());
        EXPECT_EQ(a.DrawWidth(), 3);
    }
}
