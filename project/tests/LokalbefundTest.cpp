#include <gtest/gtest.h>

#include <vector>

#include "project/compute/Lokalspannung.h"

namespace torvel::project {
namespace {

// Code 102 (one web: point 2 is the web point of both halves), wheel 0 from the edge, so the
// global stress under the wheel is the edge's. Per kN σx2 2, σx0 1, the rest 0; σ(1) 100,
// σ(2) 40, σ(5) 50; wheel loads 20 and 10 kN; limits 200 at point 2, 110 at point 1.
//   half 1: P2 = 100 + 0.75·20·2 = 130 > 110, P1 = 100, P0 = 40 + 0.75·20·1 = 55;
//   half 2: P2 = 50 + 0.75·10·2 = 65, P1 = 50, P0 = 40 + 0.75·10 = 47.5, all below half 1's.
TEST(Lokalbefund, HalvesLinesAndVerdict) {
    const std::vector<float> sigma = {0, 100, 40, 0, 0, 50, 0, 0};
    std::vector<float> grenze(32, 0);
    grenze[1] = 110, grenze[2] = 200;
    Lokalspannungswerte w;
    w.radlast1 = 20, w.radlast2 = 10;
    w.katzLi = 0;
    w.ugurtbreite = 300, w.schottbreite = 200;
    w.sigma = sigma;
    w.grenzspannung = grenze;
    w.fysteg1 = 235;
    w.flansch.sigmax2 = 2, w.flansch.sigmax0 = 1;
    w.qtyp = 102;
    for (bool nurMax : {true, false}) {
        SCOPED_TRACE(nurMax);
        const Lokalbefund b = lokalbefund1(w, nurMax);
        EXPECT_FLOAT_EQ(b.T[1][2], 130);
        EXPECT_FLOAT_EQ(b.T[1][1], 100);
        EXPECT_FLOAT_EQ(b.T[1][0], 55);
        EXPECT_FLOAT_EQ(b.T[2][2], 65);
        EXPECT_FLOAT_EQ(b.T[2][0], 47.5f);
        EXPECT_FLOAT_EQ(b.grenze[0], 200);
        EXPECT_FLOAT_EQ(b.grenze[2], 110);
        EXPECT_NEAR(b.grenze[3], 235 / 1.045, 1e-3);
        // Half 1 prints points 0 to 2 (no web point without σz3) and fails at its edge.
        EXPECT_TRUE(b.hälfte[1]);
        EXPECT_TRUE(b.gedruckt[1][0] && b.gedruckt[1][1] && b.gedruckt[1][2]);
        EXPECT_FALSE(b.gedruckt[1][3]);
        EXPECT_TRUE(b.versagt);
        // "Nur  Max" leaves out half 2, which half 1 exceeds everywhere and which holds.
        EXPECT_EQ(b.hälfte[2], !nurMax);
    }
}

}  // namespace
}  // namespace torvel::project
