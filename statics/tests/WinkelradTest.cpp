#include <gtest/gtest.h>

#include "statics/Winkelrad.h"

namespace torvel::statics {
namespace {

// Flange 400, diaphragm 300, web 2 8 thick, the wheels 20 from the edge: c = 300 + 50 + 8 - 20
// = 338. R1 10, R2 20, X1 1000, X2 4000, L7 500, L9 700: wE = 10 + 1000/338 = 12.95858,
// wH = 20 + 4000/338 = 31.83432, wEa = 10/9.81·500/338 = 1.507941, wHa = 20/9.81·700/338 =
// 4.222234. Without a lever the loads alone.
TEST(Winkelrad, WheelMomentsActOnTheLeverBetweenTheWebs) {
    const float c = momentenhebel(300, 400, 8, 20);
    EXPECT_FLOAT_EQ(c, 338);
    const Winkelradlasten w = winkelradlasten({10, 20, 1000, 4000}, 500, 700, c);
    EXPECT_NEAR(w.wE, 12.95858, 1e-5);
    EXPECT_NEAR(w.wH, 31.83432, 1e-5);
    EXPECT_NEAR(w.wEa, 1.507941, 1e-6);
    EXPECT_NEAR(w.wHa, 4.222234, 1e-6);
    const Winkelradlasten ohne = winkelradlasten({10, 20, 1000, 4000}, 500, 700, 0);
    EXPECT_EQ(ohne.wE, 10);
    EXPECT_EQ(ohne.wH, 20);
    EXPECT_EQ(ohne.wEa + ohne.wHa, 0);
}

// The pair of the largest sum of own weight i and hoist load i + 2 or i + 4 with the moments
// 6 further on; a tie keeps the earlier pair. Trolley 0: 10 + 40 (loads 1, 3); trolley 1:
// 20 + 30 ties and stays out.
TEST(Winkelrad, GoverningPairAndItsMoments) {
    float last[2][13] = {};
    last[0][1] = 10, last[0][3] = 40, last[0][2] = 5, last[0][6] = 30;
    last[0][7] = 100, last[0][9] = 400;
    last[1][2] = 20, last[1][4] = 30, last[1][8] = 7, last[1][10] = 9;
    const Winkelradpaar p = maßgebendesradpaar(2, [&last](int t, int e) { return last[t][e]; });
    EXPECT_EQ(p.R1, 10);
    EXPECT_EQ(p.R2, 40);
    EXPECT_EQ(p.X1, 100);
    EXPECT_EQ(p.X2, 400);
    last[1][4] = 31;
    const Winkelradpaar q = maßgebendesradpaar(2, [&last](int t, int e) { return last[t][e]; });
    EXPECT_EQ(q.R1, 20);
    EXPECT_EQ(q.R2, 31);
    EXPECT_EQ(q.X1, 7);
    EXPECT_EQ(q.X2, 9);
}

}  // namespace
}  // namespace torvel::statics
