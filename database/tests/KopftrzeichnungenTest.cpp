#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/Druckausgabe.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "database/tests/Testinstallation.h"
#include "platform/RecorderOutput.h"

namespace torvel::database {
namespace {

using platform::DrawOp;
using test::Testinstallation;

class KopftrzeichnungenTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(fenster.laden()); }
    // The operations of one sketch drawn on the printer.
    std::vector<DrawOp> zeichnen(const std::function<void()>& skizze) {
        inst.drucker->clear();
        common::ausgabestart(500, false, fenster);
        skizze();
        std::vector<DrawOp> ops;
        for (const DrawOp& op : inst.drucker->ops())
            if (op.kind != DrawOp::Kind::Cls && op.kind != DrawOp::Kind::NewPage) ops.push_back(op);
        return ops;
    }
    static int kreise(const std::vector<DrawOp>& ops) {
        int n = 0;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::Kind::Arc && std::abs(op.span) > 6.28) ++n;
        return n;
    }
    static bool text(const std::vector<DrawOp>& ops, const std::string& t) {
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::Kind::Text && op.text == t) return true;
        return false;
    }
    static bool linie(const std::vector<DrawOp>& ops, double x1, double y1, double x2, double y2) {
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Kind::Line && std::abs(op.x - x1) < 1e-6 &&
                std::abs(op.y - y1) < 1e-6 && std::abs(op.x2 - x2) < 1e-6 &&
                std::abs(op.y2 - y2) < 1e-6)
                return true;
        }
        return false;
    }
    static double xmax(const std::vector<DrawOp>& ops) {
        double x = -1e9;
        for (const DrawOp& op : ops)
            if (op.kind != DrawOp::Kind::Text)
                x = std::max({x, op.x, op.kind == DrawOp::Kind::Arc ? op.x : op.x2});
        return x;
    }

    Testinstallation inst;
    Datenbank fenster;
};

TEST_F(KopftrzeichnungenTest, BoxSketchByKindHoleAndVariant) {
    const auto mitLoch = zeichnen([] { zeichnekt(2, 1, 0); });
    const auto ohneLoch = zeichnen([] { zeichnekt(2, 0, 0); });
    EXPECT_EQ(kreise(mitLoch) - kreise(ohneLoch), 2);  // two holes for two wheels
    EXPECT_TRUE(text(mitLoch, " d"));
    EXPECT_FALSE(text(ohneLoch, " d"));
    for (const char* buchstabe : {"A", "B", "C"})
        EXPECT_TRUE(text(mitLoch, buchstabe)) << buchstabe;

    // Kind 3: the body is open on the right, no right end part.
    const auto vierrad = zeichnen([] { zeichnekt(3, 1, 1); });
    EXPECT_EQ(kreise(vierrad), 2);  // one hole and the right wheel
    EXPECT_FALSE(text(vierrad, "C"));
    EXPECT_TRUE(text(vierrad, "A"));

    // Variant B alone stands where A would, with its own plate dimensions and no letter.
    const auto b = zeichnen([] { zeichnekt(1, 1, 2); });
    EXPECT_TRUE(linie(b, 122, 1, 122, 15));
    EXPECT_TRUE(text(b, "TA"));
    EXPECT_FALSE(text(b, "A"));
    EXPECT_LT(xmax(b), 150);
    // Two records of the same kind give the same picture.
    EXPECT_EQ(zeichnen([] { zeichnekt(1, 1, 2); }).size(), b.size());
}

TEST_F(KopftrzeichnungenTest, HProfileArrangementsDrawOnlyTheirSide) {
    const auto beide = zeichnen([] { zeichnehprofkt(0); });
    EXPECT_TRUE(text(beide, " OS < D ") && text(beide, " OS > D "));
    const auto links = zeichnen([] { zeichnehprofkt(1); });
    EXPECT_FALSE(text(links, " OS < D "));
    EXPECT_LE(xmax(links), 118 + 1e-6);
    const auto rechts = zeichnen([] { zeichnehprofkt(2); });
    for (const DrawOp& op : rechts) {
        if (op.kind == DrawOp::Kind::Line) {
            EXPECT_GE(std::min(op.x, op.x2), 103 - 1e-6);
        }
    }
    EXPECT_TRUE(text(rechts, "OS"));
}

TEST_F(KopftrzeichnungenTest, SuspensionSketchesByPositionAndOmitFlag) {
    const auto mitPaar = zeichnen([] { zeichnehktkasten(1, 0); });
    const auto ohnePaar = zeichnen([] { zeichnehktkasten(1, 1); });
    EXPECT_TRUE(text(mitPaar, "L10"));
    EXPECT_FALSE(text(ohnePaar, "L10"));
    EXPECT_TRUE(text(ohnePaar, "AS"));
    EXPECT_FALSE(text(zeichnen([] { zeichnehktkasten(0, 1); }), "AS"));
    EXPECT_EQ(common::ausgabe().DrawWidth(), common::strichstärke(1));

    const auto platte = zeichnen([] { zeichnehktprofil(1, 2); });
    const auto rinne = zeichnen([] { zeichnehktprofil(1, 3); });
    EXPECT_TRUE(text(platte, "Ta"));
    EXPECT_FALSE(text(rinne, "Ta"));
    EXPECT_TRUE(linie(platte, 124, 12, 124, 40));
    EXPECT_TRUE(linie(rinne, 124, 12, 124, 13));
    EXPECT_TRUE(text(zeichnen([] { zeichnehktprofil(0, 3); }), "L10"));
}

}  // namespace
}  // namespace torvel::database
