#include <gtest/gtest.h>

#include <vector>

#include "statics/Flanschbiegung.h"

using namespace torvel::project;

namespace {

Flanschgeometrie gewalzt(float n, int16_t neigung) {
    Flanschgeometrie g;
    g.n = n;
    g.t = 19;
    g.b = 300;
    g.s = 11;
    g.flanschneigung = neigung;
    return g;
}

Flanschgeometrie kasten(float n, float b, float s, float t) {
    Flanschgeometrie g;
    g.n = n;
    g.b = b;
    g.a = 400;
    g.s = s;
    g.t = t;
    g.l = 1000;
    return g;
}

}  // namespace

TEST(Flanschbiegung, RolledFlanges) {
    std::vector<int16_t> meldungen;
    // b 300, s 11, t 19, n 30: μ = 60 / 289 = 0.2076, k = 1000 / 361.
    auto f = flanschbiegungrechnen(true, gewalzt(30, 0), meldungen);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->sigmax0, 0.572, 5e-4);
    EXPECT_NEAR(f->sigmay0, -4.626, 5e-4);
    EXPECT_NEAR(f->sigmax1, 5.406, 5e-4);
    EXPECT_NEAR(f->sigmay1, 2.645, 5e-4);
    EXPECT_NEAR(f->sigmax2, 3.433, 5e-4);
    EXPECT_EQ(f->sigmaz3, 0);
    EXPECT_TRUE(meldungen.empty());

    // At the free edge the coefficients times k: parallel 0.198, -2.1024, 3.62, 0, 3.64;
    // tapered 0.139, -0.904, 2.87, 0, 2.83.
    const float k = 1000.0f / 361;
    struct Fall {
        int16_t neigung;
        float n, cx0, cy0, cx1, cy1, cx2;
    };
    // Tapered at μ = 0.5 (n = 72.25) by EN 1993-6: 0.4486, -0.5389, 1.2576, 0.5067, 0.6655.
    for (const Fall& c : {Fall{0, 0, 0.198f, -2.1024f, 3.62f, 0, 3.64f},
                          Fall{1, 0, 0.139f, -0.904f, 2.87f, 0, 2.83f},
                          Fall{1, 72.25f, 0.4486f, -0.5389f, 1.2576f, 0.5067f, 0.6655f}}) {
        f = flanschbiegungrechnen(true, gewalzt(c.n, c.neigung), meldungen);
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->sigmax0, k * c.cx0, 2e-4 * k) << c.n;
        EXPECT_NEAR(f->sigmay0, k * c.cy0, 2e-4 * k) << c.n;
        EXPECT_NEAR(f->sigmax1, k * c.cx1, 2e-4 * k) << c.n;
        EXPECT_NEAR(f->sigmay1, k * c.cy1, 2e-4 * k) << c.n;
        EXPECT_NEAR(f->sigmax2, k * c.cx2, 2e-4 * k) << c.n;
    }
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(gewalzterflansch(102));
    EXPECT_TRUE(gewalzterflansch(110));
    EXPECT_TRUE(gewalzterflansch(51));
    EXPECT_FALSE(gewalzterflansch(103));
    EXPECT_FALSE(gewalzterflansch(50));
    EXPECT_FALSE(gewalzterflansch(60));
}

TEST(Flanschbiegung, OverhangingBoxFlange) {
    std::vector<int16_t> meldungen;
    // b 500 over webs 400 apart: c 50; s 8, t 20, n 20: μ = 20 / 42, ν = 0.4, k = 2.5.
    auto f = flanschbiegungrechnen(false, kasten(20, 500, 8, 20), meldungen);
    ASSERT_TRUE(f);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_NEAR(f->sigmax0, 0.2907, 1e-4);
    EXPECT_NEAR(f->sigmay0, -2.1822, 1e-4);
    EXPECT_NEAR(f->sigmax1, 3.9037, 1e-4);
    EXPECT_NEAR(f->sigmay1, 1.9365, 1e-4);
    EXPECT_NEAR(f->sigmax2, 2.7799, 1e-4);
    EXPECT_NEAR(f->sigmaz3, 3.0739, 1e-4);

    // The range checks in their order; μ below 0.1 is computed with 0.1.
    struct Fall {
        Flanschgeometrie g;
        std::vector<int16_t> meldungen;
    };
    for (const Fall& c : {Fall{kasten(2, 500, 8, 20), {210}}, Fall{kasten(20, 500, 3, 20), {212}},
                          Fall{kasten(20, 500, 16, 20), {212}}, Fall{kasten(10, 450, 8, 20), {211}},
                          Fall{kasten(0.5f, 450, 16, 20), {210, 211, 212}}}) {
        meldungen.clear();
        ASSERT_TRUE(flanschbiegungrechnen(false, c.g, meldungen));
        EXPECT_EQ(meldungen, c.meldungen) << c.g.n << " " << c.g.b << " " << c.g.s;
    }
    meldungen.clear();
    const auto klein = flanschbiegungrechnen(false, kasten(2, 500, 8, 20), meldungen);
    Flanschgeometrie grenze = kasten(4.2f, 500, 8, 20);  // μ = 0.1 exactly
    const auto zehntel = flanschbiegungrechnen(false, grenze, meldungen);
    ASSERT_TRUE(klein && zehntel);
    EXPECT_FLOAT_EQ(klein->sigmax1, zehntel->sigmax1);
    EXPECT_NE(klein->sigmaz3, zehntel->sigmaz3);  // the web stress keeps the wheel position
}

TEST(Flanschbiegung, AngleTrolleyOverhangFromTheRolledPart) {
    // b 500, a 380, s 6, t 15, n 20, l 800: c 60, μ 20/54, ν 0.4, k 4.444.
    Flanschgeometrie g;
    g.n = 20, g.t = 15, g.b = 500, g.s = 6, g.a = 380, g.l = 800;
    std::vector<int16_t> meldungen;
    const auto f = flanschbiegungrechnen(false, g, meldungen);
    ASSERT_TRUE(f);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_NEAR(f->sigmax0, 0.2137, 1e-4);
    EXPECT_NEAR(f->sigmay0, -4.7886, 1e-4);
    EXPECT_NEAR(f->sigmax1, 7.6544, 1e-4);
    EXPECT_NEAR(f->sigmay1, 3.1113, 1e-4);
    EXPECT_NEAR(f->sigmax2, 6.0432, 1e-4);
    EXPECT_NEAR(f->sigmaz3, 6.2396, 1e-4);
    // Rolled part 274 wide: c = 300 - 374 - 3 + 137 = 60 and b = 120 + 374 + 6 = 500, the
    // same flange as above.
    Flanschgeometrie w = g;
    w.b = 300, w.a = 374, w.profilbreite = 274;
    const auto p = flanschbiegungrechnen(false, w, meldungen);
    ASSERT_TRUE(p);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FLOAT_EQ(p->sigmax2, f->sigmax2);
    EXPECT_FLOAT_EQ(p->sigmaz3, f->sigmaz3);
    EXPECT_FLOAT_EQ(p->sigmay1, f->sigmay1);
}

TEST(Flanschbiegung, GeometryTheFormulasCannotTake) {
    std::vector<int16_t> meldungen;
    Flanschgeometrie g = gewalzt(30, 0);
    g.t = 0;
    EXPECT_FALSE(flanschbiegungrechnen(true, g, meldungen));
    g = gewalzt(30, 0);
    g.b = g.s;
    EXPECT_FALSE(flanschbiegungrechnen(true, g, meldungen));
    EXPECT_FALSE(flanschbiegungrechnen(false, kasten(60, 500, 8, 20), meldungen));  // beyond c
    EXPECT_FALSE(flanschbiegungrechnen(false, kasten(10, 500, 0, 20), meldungen));
    EXPECT_FALSE(flanschbiegungrechnen(false, kasten(10, 450, 30, 20), meldungen));  // c = s
}
