#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "database/anschluss/Anschlussdaten.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "platform/Application.h"
#include "platform/RecorderOutput.h"

namespace torvel::database {
namespace {

using platform::DrawOp;

struct Druckziel : common::Druckfenster {
    void druckertaste() override {}
};

class AnschlusszeichnungenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ensureApplication();
        auto recorder = std::make_unique<platform::RecorderOutput>();
        r = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(500, false, fenster);
        common::ausgabe().setFontSize(14);
    }
    bool hat(const std::string& text) const { return r->findText(text) != nullptr; }
    std::vector<DrawOp> kreise() const {
        std::vector<DrawOp> k;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Arc))
            if (std::abs(op.rx - 1) < 1e-9 && op.span > 6.28) k.push_back(op);
        return k;
    }
    bool linie(double x1, double y1, double x2, double y2) const {
        const auto gleich = [](double a, double b) { return std::abs(a - b) < 1e-6; };
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line)) {
            if (gleich(op.x, x1) && gleich(op.y, y1) && gleich(op.x2, x2) && gleich(op.y2, y2))
                return true;
            if (gleich(op.x, x2) && gleich(op.y, y2) && gleich(op.x2, x1) && gleich(op.y2, y1))
                return true;
        }
        return false;
    }

    // A dashed hidden line (3.1 mm dashes) at x.
    bool verdeckt(double x) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Line)) {
            if (op.x == x && op.x2 == x && std::abs(std::abs(op.y2 - op.y) - 3.1) < 1e-6)
                return true;
        }
        return false;
    }
    bool kasten(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Box)) {
            if (op.x == x1 && op.y == y1 && op.x2 == x2 && op.y2 == y2) return true;
        }
        return false;
    }
    std::vector<std::string> punkte() const {
        std::vector<std::string> p;
        for (const DrawOp& op : r->opsOf(DrawOp::Kind::Text))
            if (op.text.size() > 1 && op.text[0] == 'P') p.push_back(op.text);
        std::sort(p.begin(), p.end());
        return p;
    }

    Druckziel fenster;
    platform::RecorderOutput* r = nullptr;
};

TEST_F(AnschlusszeichnungenTest, PlanViewShowsColumnsOrRowsAndItsLabelsByLanguage) {
    zeichneanschlussB(1, "D");
    EXPECT_TRUE(hat("Brücke"));
    EXPECT_TRUE(hat("Kopfträger"));
    EXPECT_TRUE(hat("yi>0"));
    EXPECT_FALSE(hat("xi>0"));
    const std::vector<DrawOp> spalten = kreise();
    ASSERT_EQ(spalten.size(), 10u);
    for (const DrawOp& k : spalten) EXPECT_TRUE(k.x == 9 || k.x == 55) << k.x;
    EXPECT_EQ(r->findText("n")->y, 12.5);  // top bolt at y 15
    EXPECT_EQ(common::ausgabe().FontSize(), 14);
    EXPECT_EQ(r->findText("yi>0")->fontSize, 10);
    EXPECT_EQ(r->findText("X")->fontSize, 8);

    for (int16_t richtung : {0, 2}) {
        r->clear();
        zeichneanschlussB(richtung, "E");
        EXPECT_TRUE(hat("Bridge"));
        EXPECT_TRUE(hat("End carriage"));
        EXPECT_TRUE(hat("xi<0"));
        EXPECT_FALSE(hat("yi>0"));
        const std::vector<DrawOp> reihen = kreise();
        ASSERT_EQ(reihen.size(), 10u);
        for (const DrawOp& k : reihen) EXPECT_TRUE(k.y == 15 || k.y == 45) << k.y;
    }
    r->clear();
    // A French sheet names both parts in French.
    zeichneanschlussB(1, "F");
    EXPECT_TRUE(hat("Pont"));
    EXPECT_TRUE(hat("Sommier"));
    EXPECT_FALSE(hat("Bridge"));
    EXPECT_FALSE(hat("End carriage"));
}

TEST_F(AnschlusszeichnungenTest, BoltRowViewShowsOuterAndInnerColumnsWithTheirDimensions) {
    zeichneanschluss();
    EXPECT_EQ(kreise().size(), 18u);
    for (const char* text : {"BL", "BLm", "HS", "zi>0", "zi<0", "m", "n", "Y", "Z"})
        EXPECT_TRUE(hat(text)) << text;
    EXPECT_TRUE(linie(4, 10, 4, 50));
    EXPECT_TRUE(linie(66, 10, 86, 10));
    EXPECT_EQ(common::ausgabe().FontSize(), 14);
}

TEST_F(AnschlusszeichnungenTest, DetailOfVariantAWithNutOrThread) {
    zeichneanschluss1(varianteA, 0);
    for (const char* text : {"Tc", "TI", "Lk", "L2", "M", "dh", "dw", "tw"})
        EXPECT_TRUE(hat(text)) << text;
    EXPECT_TRUE(linie(44, 9, 44, 24));             // the plates meet at x 44
    EXPECT_TRUE(linie(13.5, 22.75, 13.5, 37.25));  // the nut
    EXPECT_LT(r->findText("L2")->x, 21.5);         // top left, left of the washer
    EXPECT_EQ(common::ausgabe().FontSize(), 14);

    r->clear();
    zeichneanschluss1(varianteA, 1);
    EXPECT_FALSE(hat("Tc"));
    EXPECT_FALSE(linie(13.5, 22.75, 13.5, 37.25));  // no nut
    EXPECT_FALSE(linie(21.5, 18, 21.5, 42));        // no nut-side washer
    EXPECT_TRUE(linie(44, 67, 44, 59));             // Lk from x 44
    EXPECT_TRUE(linie(55, 5, 55, 35));              // L2 from 44 to 55
    EXPECT_TRUE(linie(19, 25, 24, 25));             // M at x 20
}

TEST_F(AnschlusszeichnungenTest, DetailOfVariantBNamesTheSpacerByBoltEnd) {
    zeichneanschluss1(varianteB, 0);
    EXPECT_TRUE(hat("tS"));
    EXPECT_FALSE(hat("ts"));
    EXPECT_TRUE(hat("dS"));
    EXPECT_GT(r->findText("tS")->x, 48);  // right of the spacer
    r->clear();
    zeichneanschluss1(varianteB, 1);
    EXPECT_TRUE(hat("ts"));
    EXPECT_FALSE(hat("tS"));
    EXPECT_LT(r->findText("ts")->x, 40);  // left of the spacer
    // L2 (40 to 55) stands right of TI's extension line at the head plate, x 46, that crosses
    // its dimension.
    ASSERT_TRUE(hat("L2"));
    EXPECT_TRUE(linie(46, 54, 46, 61));
    EXPECT_GT(r->findText("L2")->x, 46);
    EXPECT_LT(r->findText("L2")->x + r->TextWidth("L2"), 55);
}

TEST_F(AnschlusszeichnungenTest, DetailOfVariantCIsAlwaysTheNutFormWithTheHeadBehindTheTube) {
    zeichneanschluss1(varianteC, 0);
    const std::vector<DrawOp> mitMutter = r->ops();
    for (const char* text : {"LS", "dS", "Lk", "Tc"}) EXPECT_TRUE(hat(text)) << text;
    EXPECT_FALSE(hat("TI"));
    EXPECT_TRUE(linie(89, 22.75, 89, 37.25));  // head face 15 mm further right
    // dh measures the tube bore at x 60, not the plate hole.
    EXPECT_NEAR(r->findText("dh")->x, 60, 3);
    r->clear();
    zeichneanschluss1(varianteC, 1);
    ASSERT_EQ(r->ops().size(), mitMutter.size());
    for (std::size_t i = 0; i < mitMutter.size(); ++i) {
        EXPECT_EQ(r->ops()[i].x, mitMutter[i].x);
        EXPECT_EQ(r->ops()[i].text, mitMutter[i].text);
    }
}

TEST_F(AnschlusszeichnungenTest, ProjectBoltRowViewBySectionType) {
    const std::vector<std::string> zehn{"P1", "P10", "P2", "P3", "P4",
                                        "P5", "P6",  "P7", "P8", "P9"};
    const std::vector<std::string> sechs{"P1", "P2", "P3", "P4", "P5", "P6"};
    const struct {
        int16_t qtyp;
        bool flansche, zweiStege, einSteg;
        std::vector<std::string> punkte;
    } fälle[] = {
        {-5, true, true, false, zehn},    {99, true, true, false, zehn},
        {100, true, false, false, {}},    {105, true, false, true, sechs},
        {110, true, false, false, sechs}, {111, true, true, false, sechs},
        {299, true, true, false, sechs},  {300, false, false, false, {}},
        {412, false, false, false, {}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.qtyp);
        r->clear();
        zeichneanschluss(1, 1, f.qtyp);
        EXPECT_EQ(kasten(10, 8, 60, 10), f.flansche);
        EXPECT_EQ(kasten(10, 50, 60, 52), f.flansche);
        EXPECT_TRUE(kasten(4, 10, 66, 50));  // the end plate
        for (double x : {20.0, 50.0, 21.0, 49.0}) EXPECT_EQ(verdeckt(x), f.zweiStege) << x;
        for (double x : {33.0, 37.0}) EXPECT_EQ(verdeckt(x), f.einSteg) << x;
        EXPECT_EQ(punkte(), f.punkte);
        // fall other than 1 never names a point.
        r->clear();
        zeichneanschluss(0, 1, f.qtyp);
        EXPECT_TRUE(punkte().empty());
    }
    // The central web's points: P6 at the corner of P8, P2 and P3 at the web ends.
    r->clear();
    zeichneanschluss(1, 1, 105);
    EXPECT_EQ(r->findText("P6")->x, 3);
    EXPECT_TRUE(linie(35, 50, 32, 47));
    EXPECT_EQ(r->findText("P2")->x, 28);
    EXPECT_EQ(common::ausgabe().FontSize(), 14);
}

TEST_F(AnschlusszeichnungenTest, ProjectBoltRowViewWithOneOrTwoColumns) {
    zeichneanschluss(1, 0, 50);
    EXPECT_EQ(kreise().size(), 18u);
    for (const char* text : {"BLm", "m", "n", "BL", "HS", "zi>0", "zi<0"})
        EXPECT_TRUE(hat(text)) << text;
    r->clear();
    zeichneanschluss(1, 1, 50);
    const std::vector<DrawOp> löcher = kreise();
    ASSERT_EQ(löcher.size(), 10u);
    for (const DrawOp& k : löcher) EXPECT_TRUE(k.x == 9 || k.x == 61) << k.x;
    EXPECT_FALSE(hat("BLm"));
    EXPECT_FALSE(hat("m"));
    EXPECT_TRUE(hat("n"));
}

TEST_F(AnschlusszeichnungenTest, WeldedDetailShowsTheBoltAlone) {
    zeichneanschluss1(varianteD, 0);
    EXPECT_TRUE(linie(13.5, 22.75, 13.5, 37.25));  // the nut
    EXPECT_TRUE(linie(24, 9, 24, 54));             // the left plate's outer face
    EXPECT_TRUE(linie(74, 22.75, 74, 37.25));      // the head
    EXPECT_TRUE(kasten(24, 25, 64, 35));           // the shank
    EXPECT_FALSE(kasten(24, 24, 64, 36));          // no clearance hole
    EXPECT_FALSE(linie(64, 9, 64, 54));            // no right plate
    for (const char* text : {"L2", "M", "tw"}) EXPECT_TRUE(hat(text)) << text;
    for (const char* text : {"Tc", "TI", "Lk", "dh", "dw", "dS", "tS", "LS"})
        EXPECT_FALSE(hat(text)) << text;

    r->clear();
    zeichneanschluss1(varianteD, 1);
    EXPECT_TRUE(linie(74, 22.75, 74, 37.25));
    EXPECT_TRUE(linie(66.7, 18, 66.7, 42));  // the head's washer
    EXPECT_FALSE(linie(13.5, 22.75, 13.5, 37.25));
    EXPECT_FALSE(linie(24, 9, 24, 54));
    EXPECT_TRUE(r->opsOf(DrawOp::Kind::Box).empty());
    EXPECT_TRUE(r->opsOf(DrawOp::Kind::Text).empty());
}

}  // namespace
}  // namespace torvel::database
