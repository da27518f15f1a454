// Titles of the trolley-wheel combinations on the recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "project/report/Kombinationstitel.h"
#include "project/tests/Druckprobe.h"

namespace torvel::project {
namespace {

class Kombinationstitel : public test::Druckprobe {
  protected:
    std::vector<std::string> titel(const Titelwerte& w) {
        r->clear();
        common::ausgabe().setFontName("Times New Roman");
        common::ausgabe().setFontSize(14);
        kombinationstitel(w);
        std::vector<std::string> v;
        for (const auto& op : r->opsOf(platform::DrawOp::Kind::Text)) v.push_back(op.text);
        return v;
    }
    static Titelwerte werte(int16_t g, int16_t n, int16_t s, int16_t richtung = 0) {
        Titelwerte w;
        w.gruppe = g, w.nummer = n, w.vorzeichen = s, w.richtung = richtung;
        w.acc = 0.3f, w.verz = 0.5f, w.accka = 0.2f, w.verzka = 0.4f;
        w.accwind = 0.25f, w.verzwind = 0.35f;
        return w;
    }
};

TEST_F(Kombinationstitel, GroupsAAndB) {
    using V = std::vector<std::string>;
    const std::string an = t(22), br = t(23);
    struct Fall {
        Titelwerte w;
        V erwartet;
    };
    auto mit = [](Titelwerte w, float a, float aka) {
        w.beschleunigung = a, w.katzbeschleunigung = aka;
        return w;
    };
    const std::vector<Fall> fälle{
        {werte(1, 1, 1), {"A1 (" + an + " + X)"}},
        {werte(2, 1, -1), {"B1 (" + an + " - X)"}},
        {werte(1, 1, -1, 1), {"A1 (" + an + " - Y)"}},
        {werte(1, 2, 1), {}},
        // A3 crane travel: the start value, or the brake value with the opposite direction.
        {mit(werte(1, 3, 1), 0.3f, 0), {"A3 (" + an + " + X)"}},
        {mit(werte(1, 3, 1), 0.5f, 0), {"A3 (" + br + " - X)"}},
        {mit(werte(1, 3, -1), 0.5f, 0), {"A3 (" + br + " + X)"}},
        {mit(werte(1, 3, 1), 0.7f, 0), {}},
        // Trolley travel: the trolley's values and the standard direction.
        {mit(werte(1, 3, -1, 1), 0, 0.4f), {"A3 (" + br + " - Y)"}},
        {mit(werte(1, 3, 1, 1), 0, 0.2f), {"A3 (" + an + " + Y)"}},
        // B3 against the values under wind; start equal to brake prints the start title only.
        {mit(werte(2, 3, 1), 0.35f, 0), {"B3 (" + br + " - X)"}},
        {[&] {
             Titelwerte w = mit(werte(2, 3, 1), 0.25f, 0);
             w.verzwind = 0.25f;
             return w;
         }(),
         {"B3 (" + an + " + X)"}},
    };
    for (const Fall& f : fälle) EXPECT_EQ(f.erwartet, titel(f.w)) << f.w.gruppe << f.w.nummer;
}

TEST_F(Kombinationstitel, GroupC) {
    using V = std::vector<std::string>;
    EXPECT_EQ(V{"C3 " + t(68)}, titel(werte(3, 3, 1)));
    EXPECT_EQ(V{"C3 " + t(69) + " -X)"}, titel(werte(3, 4, -1)));
    EXPECT_EQ(V{"C4 (" + t(79) + " +Y)"}, titel(werte(3, 5, 1, 1)));
    EXPECT_EQ(V{"C6 " + t(149) + " +X)"}, titel(werte(3, 7, 1)));
    EXPECT_EQ(V{"C7 " + t(148)}, titel(werte(3, 8, -1)));
    EXPECT_TRUE(titel(werte(3, 6, 1)).empty());
    // C1 (Φ2,c): the Φ 0.3 mm above the line, "2,c)" after it; the font ends Times New Roman.
    const V c1 = titel(werte(3, 1, 1));
    ASSERT_EQ(3u, c1.size());
    EXPECT_EQ("C1 (", c1[0]);
    EXPECT_EQ("2,c)", c1[2]);
    const auto ops = r->opsOf(platform::DrawOp::Kind::Text);
    EXPECT_EQ("Symbol", ops[1].fontName);
    EXPECT_NEAR(ops[1].y, ops[0].y - 0.3, 1e-4);
    EXPECT_NEAR(ops[2].y, ops[0].y, 1e-4);
    EXPECT_NEAR(ops[1].x, common::ausgabe().TextWidth("C1 ("), 1e-4);
    EXPECT_EQ("Times New Roman", common::ausgabe().FontName());
}

TEST_F(Kombinationstitel, CraneWheelGroupC) {
    using V = std::vector<std::string>;
    struct Fall {
        int nummer, pass;
        V erwartet;
    };
    const std::vector<Fall> fälle{
        {3, 16, {"C3 " + t(68)}},
        {4, 15, {"C3 " + t(69) + " + X  )"}},
        {4, 16, {"C3 " + t(69) + " - X  )"}},
        {5, 16, {"C4 " + t(70) + " - X  )"}},
        {7, 15, {"C6 " + t(149) + " + X  )"}},
        {8, 15, {"C7 " + t(148)}},
        {2, 15, {}},
        {6, 16, {}},
    };
    auto& a = common::ausgabe();
    for (const Fall& f : fälle) {
        r->clear();
        kranradtitelC(f.nummer, f.pass, false);
        V v;
        for (const auto& op : r->opsOf(platform::DrawOp::Kind::Text)) v.push_back(op.text);
        EXPECT_EQ(f.erwartet, v) << f.nummer << " " << f.pass;
    }
    // C1 entered in Courier New: the next line starts below "2,c)" in Times New Roman, or
    // with unterKopf below "C1 (" in Courier New.
    for (const bool unterKopf : {false, true}) {
        SCOPED_TRACE(unterKopf);
        r->clear();
        a.setFontName("Courier New");
        a.setFontSize(40);
        a.setCurrentY(100);
        const double kopf = a.TextHeight("C1 (");
        kranradtitelC(1, 16, unterKopf);
        const auto ops = r->opsOf(platform::DrawOp::Kind::Text);
        ASSERT_EQ(3u, ops.size());
        EXPECT_EQ("C1 (", ops[0].text);
        EXPECT_EQ("2,c)", ops[2].text);
        EXPECT_EQ("Times New Roman", a.FontName());
        const double tnr = a.TextHeight("2,c)");
        ASSERT_GT(std::abs(kopf - tnr), 0.1);
        EXPECT_NEAR(a.CurrentY(), 100 + (unterKopf ? kopf : tnr), 1e-3);
    }
}

}  // namespace
}  // namespace torvel::project
