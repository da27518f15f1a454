// The printout of the crane-wheel proof on the recorder, on small wheel-force tables whose
// combinations are worked by hand from the formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duo/report/statik/Kranradstatik.h"
#include "duo/report/statik/tests/Druckprobe.h"
#include "duo/tests/Kranradfall.h"

namespace torvel::duo::statik {
namespace {

using test::Druckprobe;

std::string t(int n) { return common::drucktext(n); }

class Kranradausgabe : public Druckprobe {
  protected:
    // Crane type 1 with the wheel forces of Kranradfall.h.
    Kranradausgabe() : d(test::kranraddruck(1)) {}
    void drucken() { kranradausgabe(z, d); }
    int anzahl(const std::string& s) const { return int(platform::test::textsOf(*r, s).size()); }
    std::vector<std::string> rot() const {
        std::vector<std::string> v;
        for (const auto& op : r->opsOf(platform::DrawOp::Kind::Text))
            if (op.color == platform::vbRed) v.push_back(op.text);
        return v;
    }
    int einträge(const std::string& s) const {
        return int(std::count(z.fehlerliste.begin(), z.fehlerliste.end(), s));
    }

    Berichtszustand z;
    Kranraddruck d;
};

// A1: 1.22·1.1·60 + 1.34·1.2·80 + a·1.34·1.5·(3 + 2) = 80.52 + 128.64 ± 0.2·10.05
// = 211.17 (+X) and 207.15 (−X); 211.17 / 492.9078 = 42.84 %.
TEST_F(Kranradausgabe, A1OfTheWorkedCase) {
    drucken();
    const auto a1 = text("211.17");
    EXPECT_NEAR(rechtesende(a1), 50, 0.01);  // wheel 1.1 ends at 25·1 + 25
    EXPECT_EQ(1, anzahl("207.15"));
    const auto vergleich = text("<  492.91  (42.84%)");
    EXPECT_NEAR(vergleich.x, 135, 1e-6);
    EXPECT_NEAR(vergleich.y, a1.y, 1e-6);
    EXPECT_EQ(1, anzahl("A1 (" + t(22) + " + X)"));
    EXPECT_EQ(1, anzahl("A1 (" + t(22) + " - X )"));
    // Wheels 2 to 4: 1.22·1.1·10 = 13.42 in both passes of A1.
    EXPECT_EQ(6, anzahl("13.42"));
    EXPECT_TRUE(z.fehlerliste.empty());
    EXPECT_TRUE(rot().empty());
}

TEST_F(Kranradausgabe, CharacteristicLoadsTable) {
    d.anzahlkatzen = 2;
    d.tafel(1, 3) = 40, d.tafel(1, 7) = 1.5f;
    drucken();
    // Two trolleys: the labels numbered, rows 1, 2, 3, 5, 6, 7 in that order.
    for (const std::string& s :
         {t(42), t(43) + " 1", t(43) + " 2", t(44), t(45) + " 1", t(45) + " 2"})
        EXPECT_EQ(1, anzahl(s)) << s;
    const auto eigen = text(t(42)), hub2 = text(t(43) + " 2"), zeile3 = text("40.00");
    EXPECT_NEAR(zeile3.y, hub2.y, 1e-6);
    EXPECT_NEAR(rechtesende(zeile3), 45, 0.01);  // wheel 1 at 30·1 + 15
    EXPECT_NEAR(text("60.00").y, eigen.y, 1e-6);
    EXPECT_EQ(1, anzahl("1.1"));
    EXPECT_EQ(1, anzahl("2.2"));
    EXPECT_EQ(0, anzahl(t(66)));  // indoors: no wind row
    EXPECT_EQ(0, anzahl(t(465)));
}

// Indoors without guide rollers group B is left out; C1 when a φ2,C is given, the static
// test load and C7 once, every other combination twice; A2, C2 and C5 never.
TEST_F(Kranradausgabe, GroupsAndPassesIndoors) {
    d.anzahlkatzen = 2;
    d.fi2c = {0, 1.3f, 0};  // fi2c(0) + fi2c(1)·fi2c(2) would be 0; the sum is not
    drucken();
    EXPECT_EQ(1, anzahl(t(47)));
    EXPECT_EQ(0, anzahl(t(65)));
    EXPECT_EQ(1, anzahl(t(67)));
    EXPECT_EQ(1, anzahl("C1 ("));
    EXPECT_EQ(1, anzahl("2,c)"));
    EXPECT_EQ(1, anzahl("C3 " + t(68)));
    for (const std::string& s : {"C3 " + t(69), "C4 " + t(70), "C6 " + t(149)}) {
        EXPECT_EQ(1, anzahl(s + " + X  )")) << s;
        EXPECT_EQ(1, anzahl(s + " - X  )")) << s;
    }
    EXPECT_EQ(1, anzahl("C7 " + t(148)));
    EXPECT_EQ(2, anzahl("A3 (" + t(22) + " + X)") + anzahl("A3 (" + t(22) + " - X )"));
    EXPECT_EQ(0, anzahl("B1 (" + t(22) + " + X)"));
    // C7: 1.1·60 + 1.1·1.1·80 = 162.8 for wheel 1, once.
    EXPECT_EQ(1, anzahl("162.80"));
}

TEST_F(Kranradausgabe, NoC1WithoutPhi2C) {
    d.fi2c = {0, 0, 0};
    drucken();
    EXPECT_EQ(0, anzahl("C1 ("));
    EXPECT_EQ(1, anzahl("C7 " + t(148)));
}

// Outdoors: the wind row, group B with B1 and B3 in both passes; the +X pass takes the wind
// of row 12, the −X pass that of row 11: B1 = 1.22·w + 1.16·1.1·60 + 1.22·1.2·80
// + a·1.22·1.5·5, a = 0.2: 76.56 + 117.12 + 1.83 + 1.22·4 = 200.39 (+X, w 4) and
// 76.56 + 117.12 − 1.83 − 1.22·4 = 186.97 (−X, w −4).
TEST_F(Kranradausgabe, OutdoorsWindAndGroupB) {
    d.hallenbetrieb = false;
    d.tafel(1, 11) = -4, d.tafel(1, 12) = 4;
    drucken();
    EXPECT_EQ(1, anzahl(t(66)));
    EXPECT_EQ(1, anzahl(t(65)));
    EXPECT_EQ(1, anzahl("B1 (" + t(22) + " + X)"));
    EXPECT_EQ(1, anzahl("B1 (" + t(22) + " - X )"));
    EXPECT_EQ(1, anzahl("200.39"));
    EXPECT_EQ(1, anzahl("186.97"));
    EXPECT_EQ(0, anzahl("B5 " + t(166)));
    EXPECT_NEAR(text("-4.00").y, text(t(66)).y, 1e-6);
}

// A negative wheel force: text 458 in red in every pass where it occurs, each time an entry.
TEST_F(Kranradausgabe, LiftOff) {
    d.tafel(4, 1) = -5;
    drucken();
    const auto rote = rot();
    ASSERT_FALSE(rote.empty());
    EXPECT_TRUE(
        std::all_of(rote.begin(), rote.end(), [](const std::string& s) { return s == t(458); }));
    // Every printed pass: A1 ×2, A3 ×2, C3 static, C3 dynamic ×2, C4 ×2, C6 ×2, C7.
    EXPECT_EQ(12, int(rote.size()));
    EXPECT_EQ(12, einträge(t(440) + ": " + t(458)));
    EXPECT_EQ(0, einträge(t(440) + ": " + t(37)));
    EXPECT_TRUE(z.fehlervermerkt);
}

// Design force at the contact force: ">" and text 49 in red, one entry for the proof.
TEST_F(Kranradausgabe, FailedComparison) {
    d.widerstand.FRdRad = 100;
    drucken();
    EXPECT_EQ(1, anzahl(">  100.0  (211.17%)"));
    const auto rote = rot();
    EXPECT_FALSE(rote.empty());
    EXPECT_TRUE(
        std::all_of(rote.begin(), rote.end(), [](const std::string& s) { return s == t(49); }));
    EXPECT_EQ(1, einträge(t(440) + ": " + t(37)));
    EXPECT_EQ(1, int(z.fehlerliste.size()));
    for (const auto& op : r->opsOf(platform::DrawOp::Kind::Text)) {
        EXPECT_EQ(std::string::npos, op.text.find("inf")) << op.text;
        EXPECT_EQ(std::string::npos, op.text.find("nan")) << op.text;
    }
}

// Guide rollers indoors: group B is only B5, the largest skewing guide force
// 20·1.16·γn 1 = 23.20 against FRd 50 (46.40 %); a roller force in a pass prints its line:
// A1 1.22·1.1·10 = 13.42 (26.84 %).
TEST_F(Kranradausgabe, GuideRollers) {
    d.widerstand.FRdFR = 50;
    d.tafel(9, 1) = 10;
    d.ykraft[1][1][5] = 10, d.ykraft[2][2][5] = -20, d.ykraft[2][2][6] = 99;
    drucken();
    const auto köpfe = platform::test::textsOf(*r, t(465));
    EXPECT_EQ(
        1, std::count_if(köpfe.begin(), köpfe.end(), [](const auto& op) { return op.x == 145; }));
    EXPECT_EQ(1, anzahl(t(65)));
    EXPECT_EQ(1, anzahl("B5 " + t(166)));
    EXPECT_EQ(0, anzahl("B1 (" + t(22) + " + X)"));
    const auto b5 = text("23.20");
    EXPECT_NEAR(rechtesende(b5), 79, 0.01);
    const auto zeile = text("<  50.0  (46.40%)");
    EXPECT_NEAR(zeile.y, b5.y, 1e-6);
    EXPECT_NEAR(zeile.x, 85, 1e-6);
    EXPECT_EQ(2, anzahl("<  50.0  (26.84%)"));  // both passes of A1
    EXPECT_TRUE(z.fehlerliste.empty());
}

// Suspension crane: the printed loads and the combinations take half the wheel loads, a
// quarter with ktl10.
TEST_F(Kranradausgabe, SuspensionCraneHalves) {
    d.tafel.krantyp = core::Krantyp::zweiträgerHängekran;
    drucken();
    EXPECT_EQ(1, anzahl("30.00"));  // dead weight 60 / 2
    EXPECT_EQ(1, anzahl("40.00"));  // hoist load 80 / 2
    EXPECT_EQ(0, anzahl("60.00"));
    EXPECT_EQ(1, anzahl("C7 " + t(148)));
    // C7: 1.1·30 + 1.1·1.1·40 = 81.4.
    EXPECT_EQ(1, anzahl("81.40"));
}

TEST_F(Kranradausgabe, SuspensionCraneQuartersWithKtl10) {
    d.tafel.krantyp = core::Krantyp::zweiträgerHängekran;
    d.ktl10 = 35;
    drucken();
    EXPECT_EQ(1, anzahl("15.00"));
    EXPECT_EQ(1, anzahl("20.00"));
    // C7: 1.1·15 + 1.21·20 = 40.7.
    EXPECT_EQ(1, anzahl("40.70"));
}

}  // namespace
}  // namespace torvel::duo::statik
