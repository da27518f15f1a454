#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "project/compute/Beulgrenzen.h"

namespace torvel::project {
namespace {

// I-section p: web 800 × 8 (fy 235), flange 300 × 12 (fy 355); outstand c = (300 - 8)/2 = 146,
// σe = 190000·(12/146)² = 1283.54. Web 2 → 3 with σ(2) = 20, σ(3) = -300: ψ = -0.0667,
// kσ = 7.81 + 0.41933 + 0.04347 = 8.2728, σe = 190000·(8/800)² = 19,
// λ = √(235/8.2728/19) = 1.22273, κ = 1.474 - 0.677λ = 0.64621, R = 235κ/1.1 = 138.05.
TEST(Iprofilbeulen, LimitsAndVerdictsOfBothLines) {
    struct Fall {
        const char* name;
        Beulvariante v;
        std::array<float, 7> s;
        int16_t von, bis;
        float Rgurt, Rsteg;
        bool stegzeile, versagt, programmierfehler;
    };
    const Fall fälle[] = {
        // Outstand 3 → 6, σ(6) less compressed than σ(3): ψ = -300/-260 = 1.1538 is kept,
        // kσ = 0.57 - 0.21ψ + 0.07ψ² = 0.42089, λ = √(355/0.42089/1283.54) = 0.81064,
        // κ = 0.92520, R = 298.59; the web's 300 > 138.05 fails.
        {"double girder",
         zweiträgerbeulen,
         {0, 10, 20, -300, -250, 10, -260},
         3,
         6,
         298.59f,
         138.05f,
         true,
         true,
         true},
        // The single girder cuts ψ to 1: kσ = 0.43, λ = √(355/0.43/1283.54) = 0.80200,
        // κ = 0.93104, R = 300.47; no message.
        {"single girder",
         einträgerbeulen,
         {0, 10, 20, -300, -250, 10, -260},
         3,
         6,
         300.47f,
         138.05f,
         true,
         true,
         false},
        // σ(3) = 0: the web's limit is 0 and its line is left out; outstand ψ = 0, kσ = 0.57,
        // λ = √(355/0.57/1283.54) = 0.69659, κ = 1.00241, R = 323.50 holds 260.
        {"single girder, web end unstressed",
         einträgerbeulen,
         {0, 10, 20, 0, -250, 10, -260},
         3,
         6,
         323.50f,
         0,
         false,
         false,
         false},
    };
    const Iprofilbeulen p{0, 235, 355, 800, 8, 12, 300};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const Iprofilbeulergebnis e = iprofilbeulen(p, f.s, f.v);
        EXPECT_EQ(e.gurt.von, f.von);
        EXPECT_EQ(e.gurt.bis, f.bis);
        EXPECT_NEAR(e.gurt.R, f.Rgurt, 0.01);
        EXPECT_FLOAT_EQ(e.gurt.wert, f.s[6]);
        EXPECT_FALSE(e.gurt.versagt);
        EXPECT_NEAR(e.steg.R, f.Rsteg, 0.01);
        EXPECT_EQ(e.steg.gedruckt, f.stegzeile);
        EXPECT_EQ(e.steg.versagt, f.versagt);
        EXPECT_EQ(e.versagt, f.versagt);
        EXPECT_EQ(e.programmierfehler, f.programmierfehler);
    }
}

TEST(Iprofilbeulen, KindOneProvesTheFlangeAtPointTwo) {
    // σ(1) = -70 < σ(5) = -60: the free edge 1. Too few points throw.
    const std::array<float, 7> s{0, -70, -40, -80, -90, -60, -95};
    const Iprofilbeulergebnis e = iprofilbeulen({1, 235, 355, 800, 8, 12, 300}, s);
    EXPECT_EQ(e.gurt.von, 2);
    EXPECT_EQ(e.gurt.bis, 1);
    EXPECT_FLOAT_EQ(e.gurt.wert, -70);
    const std::array<float, 4> kurz{0, 1, 2, 3};
    EXPECT_THROW(iprofilbeulen({}, kurz), std::out_of_range);
}

}  // namespace
}  // namespace torvel::project
