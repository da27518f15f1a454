#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "project/report/Beulnachweis.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

class Beulzeilen : public test::Solodruckprobe {};

TEST_F(Beulzeilen, IsectionWebAndOutstandByHand) {
    // Web 800×6 from point 2 (+100) to point 3 (-120): ψ = -0.8333,
    // kσ = 7.81 + 6.29·0.8333 + 9.78·0.8333² = 19.843; σe = 190 000·(6/800)² = 10.6875;
    // λ = √(235/19.843/10.6875) = 1.0527, ρ = 1.474 - 0.677 λ = 0.7613, R = 235 ρ/1.1 = 162.65.
    const project::Beulgrenze web =
        project::beulwertberechnen(235, 800, 6, -120, 100, project::einträgerbeulen);
    EXPECT_NEAR(web.kappa, 0.76135, 1e-4);
    EXPECT_NEAR(web.R, 162.652, 0.01);

    // Top flange 306×20, both edges -120: outstand (306 - 6)/2 = 150, kσ 0.43,
    // σe = 190 000·(20/150)² = 3377.8, λ = 0.402 -> ρ 1.05, R = 224.32 (53.5 %).
    std::array<float, 8> sigma{};
    sigma[2] = 100, sigma[3] = -120, sigma[4] = -120, sigma[6] = -120;
    sigma[1] = 100, sigma[5] = 100;
    project::Iprofilbeulen p;
    p.fysteg = 235, p.fygurt = 235;
    p.steghöhe = 800, p.stegdicke = 6, p.gurtdicke = 20, p.gurtbreite = 306;
    project::beulzeileausgabe(p, sigma, lauf, fehlertext0, project::einträgerbeulen);
    EXPECT_TRUE(gedruckt(t(59) + "  (Pt3-Pt4):"));
    EXPECT_TRUE(gedruckt("<=   224.3   (53.5%)"));
    EXPECT_TRUE(gedruckt(t(59) + "  (Pt2-Pt3):"));
    EXPECT_TRUE(gedruckt("<=   162.7   (73.8%)"));
    EXPECT_TRUE(rot().empty());
    EXPECT_TRUE(lauf.fehlerliste.empty());

    // A thinner web fails: one red text 49 and the entry with text 363.
    r->clear();
    p.stegdicke = 4;
    project::beulzeileausgabe(p, sigma, lauf, fehlertext0, project::einträgerbeulen);
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(363)});
    keinunendlich();
}

}  // namespace
}  // namespace torvel::solo
