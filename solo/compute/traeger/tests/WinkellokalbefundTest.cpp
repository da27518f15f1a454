#include <gtest/gtest.h>

#include <vector>

#include "solo/compute/traeger/Winkellokalbefund.h"

namespace torvel::solo {
namespace {

// F 20, 0.75 F = 15, σ(7) 55, σ(8) 60 on the box flange of b 500, a 380 with per kN σx2
// 6.0432, σx1 7.6544, σy1 3.1113, σx0 0.2137, σy0 −4.7886, σz3 6.2396:
//   point 2 |15·6.0432 − 60| = 30.65; ρ = 20/((500 − 380)/2) = 1/3,
//   point 1 √(σx² + σy² − σx σy) with σx = 60 − 5/3 + 15·7.6544, σy = 15·3.1113: 155.17;
//   point 0 σx = 55 + 15·0.2137, σy = 15·(−4.7886): 112.82; point 3 20·6.2396 = 124.79.
TEST(Winkellokalbefund, StressesLimitsAndVerdict) {
    std::vector<float> sigma(21, 0), grenze(32, 224.880f);
    sigma[7] = 55, sigma[8] = 60;
    Winkellokalwerte w;
    w.radkraft = 20, w.randabstand = 20, w.gurtbreite = 500, w.stegabstand = 380;
    w.sigma = sigma, w.grenzspannung = grenze, w.fysteg = 235;
    w.flansch.sigmax2 = 6.0432f, w.flansch.sigmax1 = 7.6544f, w.flansch.sigmay1 = 3.1113f;
    w.flansch.sigmax0 = 0.2137f, w.flansch.sigmay0 = -4.7886f, w.flansch.sigmaz3 = 6.2396f;
    Winkellokalbefund b = winkellokalbefund(w);
    EXPECT_NEAR(b.P[2], 30.648, 1e-3);
    EXPECT_NEAR(b.P[1], 155.171, 2e-3);
    EXPECT_NEAR(b.P[0], 112.819, 2e-3);
    EXPECT_NEAR(b.P[3], 124.792, 1e-3);
    EXPECT_NEAR(b.grenze[3], 235 / 1.045, 1e-3);
    EXPECT_TRUE(b.mitsteg);
    EXPECT_FALSE(b.versagt);
    // Points 1 and 2 take point 8's limit, point 0 point 7's: 155.17 > 150 fails.
    grenze[8] = 150, grenze[7] = 120;
    b = winkellokalbefund(w);
    EXPECT_FLOAT_EQ(b.grenze[1], 150);
    EXPECT_FLOAT_EQ(b.grenze[2], 150);
    EXPECT_FLOAT_EQ(b.grenze[0], 120);
    EXPECT_TRUE(b.versagt);
    // Point 3 alone above its limit fails only where the web carries a stress.
    grenze[8] = grenze[7] = 224.880f;
    w.fysteg = 120;
    EXPECT_TRUE(winkellokalbefund(w).versagt);
    w.flansch.sigmaz3 = 0;
    b = winkellokalbefund(w);
    EXPECT_FALSE(b.mitsteg);
    EXPECT_FALSE(b.versagt);
}

}  // namespace
}  // namespace torvel::solo
