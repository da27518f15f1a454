#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "project/Spannungsnachweise.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

class Nahtnachweise : public test::Solodruckprobe {
  protected:
    std::array<float, 21> sigma{}, tau{};
};

TEST_F(Nahtnachweise, WebWeldRatioUnderTheTrolleyWheelByHand) {
    // Point 2: τ 50, σ 120, throat 5 on web 6 and flange 15, BU 500, g22 380, L9 20, F 20 kN:
    // l = 500 - 380 - 2·6 - 2·20 = 68; a_eff = min(5, 0.7·6) = 4.2; τw = 6/4.2·50 = 71.43;
    // σz = 20 000/(4.2·68) = 70.03; fτ = 0.6·235/1.1 = 128.18, fσ = 213.64;
    // S = 0.3105 + 0.3155 + 0.1074 - 0.1841 = 0.549.
    sigma[2] = 120, tau[2] = 50;
    project::Stegnahtwerte w;
    w.sigma = sigma, w.tau = tau;
    w.fy = 235, w.F2 = 20, w.F6 = 0, w.a = 5, w.t1 = 6, w.t2 = 15;
    w.l1 = 500, w.l2 = 380, w.c = 20;
    EXPECT_FLOAT_EQ(project::stegnahtlänge(w), 68);
    const project::Nahtverhältnis n =
        project::stegnahtverhältnisrechnen(120, 50, 235, 5, 6, 15, 68, 20, true);
    ASSERT_TRUE(n.gültig);
    EXPECT_NEAR(n.tauw, 71.43, 0.01);
    EXPECT_NEAR(n.sigmaz, 70.03, 0.01);
    EXPECT_NEAR(n.U, 0.549, 5e-4);
    project::Berichtsziel ziel{lauf, fehlertext0, true};
    project::spannungsausgabe4(w, ziel);
    EXPECT_TRUE(gedruckt(t(57)));
    EXPECT_TRUE(gedruckt("71,4"));
    EXPECT_TRUE(gedruckt("70,0"));
    EXPECT_TRUE(gedruckt(t(62) + "   0,549"));
    EXPECT_TRUE(lauf.fehlerliste.empty());
    keinunendlich();
}

}  // namespace
}  // namespace torvel::solo
