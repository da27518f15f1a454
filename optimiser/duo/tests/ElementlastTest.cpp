#include <gtest/gtest.h>

#include <memory>

#include "optimiser/duo/Elementlast.h"

namespace torvel::optimiser::duo {
namespace {

constexpr float L = 10000.0f, W = 2.0f;  // wL² = 2e8
constexpr double X = L / 2;

struct Element {
    std::unique_ptr<Lastmatrix> m = std::make_unique<Lastmatrix>();
    std::unique_ptr<Lastfallschnitt> sk = std::make_unique<Lastfallschnitt>();
    float horizontal = 0;

    Lastziel ziel(double c = 1, double s = 0, bool kragarm = false) {
        return Lastziel{*m, 1, 1, 2, kragarm ? nullptr : sk.get(), 1, c, s};
    }
    // Component k of node n in load case 1.
    float zeile(int n, int k) { return (*m)(1, 6 * (n - 1) + k); }
    float schnitt(int c) { return (*sk)(1, c, 1); }
};

void nahe(double ist, double soll, const char* was) {
    EXPECT_NEAR(ist, soll, 1e-6 * std::max(1.0, std::abs(soll))) << was;
}

TEST(Elementlast, VerticalStretchesFullSpanAndPartial) {
    {
        Element e;  // from 0 to 0.995 L counts as the whole span
        STRECKENLASTVERTIKAL(e.ziel(), L, X, 0.0f, 0.995f * L, W);
        nahe(e.zeile(1, 3), W * L / 2, "w(K1)");
        nahe(e.zeile(2, 3), W * L / 2, "w(K2)");
        nahe(e.zeile(1, 5), -2e8 / 12, "ry(K1)");
        nahe(e.zeile(2, 5), 2e8 / 12, "ry(K2)");
        nahe(e.schnitt(5), 2e8 / 24, "My");
        EXPECT_EQ(e.schnitt(3), 0.0f);
        EXPECT_EQ(e.schnitt(6), 0.0f);
    }
    {
        Element e;  // first half
        STRECKENLASTVERTIKAL(e.ziel(), L, X, 0.0f, L / 2, W);
        nahe(e.zeile(1, 3), 3 * W * L / 8, "w(K1)");
        nahe(e.zeile(2, 3), W * L / 8, "w(K2)");
        nahe(e.zeile(1, 5), -11 * 2e8 / 192, "ry(K1)");
        nahe(e.zeile(2, 5), 5 * 2e8 / 192, "ry(K2)");
        nahe(e.schnitt(3), -W * L / 8, "Qz");
        nahe(e.schnitt(5), 2e8 / 192, "My");
    }
    {
        Element e;  // middle half
        STRECKENLASTVERTIKAL(e.ziel(), L, X, L / 4, 3 * L / 4, W);
        nahe(e.zeile(1, 3), W * L / 4, "V1");
        nahe(e.zeile(2, 3), W * L / 4, "V2");
        nahe(e.zeile(1, 5), -11 * 2e8 / 192, "M1");
        nahe(e.zeile(2, 5), 11 * 2e8 / 192, "M2");
        EXPECT_NEAR(e.schnitt(3), 0.0, 1e-3);
    }
    {
        // First quarter, check section beyond it: the resultant 0.25·wL acts at L/8, so
        // Mc = M1 - V1·L/2 + 0.25·0.375·wL² with V1 = 0.21875·wL and
        // M1 = (1/1024 + 1/32 - 1/96)·wL² = 0.0218099·wL²: Mc = 0.0061849·wL².
        Element e;
        STRECKENLASTVERTIKAL(e.ziel(), L, X, 0.0f, L / 4, W);
        nahe(e.zeile(1, 3), 0.21875 * W * L, "V1");
        EXPECT_NEAR(e.schnitt(5), -0.00618490 * 2e8, 20.0);
        nahe(e.schnitt(3), (0.21875 - 0.25) * W * L, "Qz");
    }
    {
        // Turned section (c = 0, s = 1): shear and moment go to Qy and Mz.
        Element e;
        STRECKENLASTVERTIKAL(e.ziel(0, 1), L, X, 0.0f, L / 2, W);
        nahe(e.schnitt(2), -W * L / 8, "Qy");
        nahe(e.schnitt(6), -2e8 / 192, "Mz");
        EXPECT_EQ(e.schnitt(5), 0.0f);
    }
}

TEST(Elementlast, FullSpanBoundaryDiffersBetweenVerticalAndHorizontal) {
    Element v, h;
    STRECKENLASTVERTIKAL(v.ziel(), L, X, 0.01f * L, L, W);
    nahe(v.zeile(1, 3), W * L / 2, "vertical: whole span");
    STRECKENLASTHORIZONTAL(h.ziel(), L, X, 0.01f * L, L, W, h.horizontal);
    nahe(h.horizontal, -(0.99 * L) * W, "horizontal: the stretch");
    // The stretch's share at the first node by the lever rule.
    nahe(h.zeile(1, 2), (0.99 * L / 2) * 0.99 * L * W / L, "v(K1)");

    Element g;
    STRECKENLASTHORIZONTAL(g.ziel(), L, X, 0.0f, L, W, g.horizontal);
    nahe(g.horizontal, -W * L, "sum");
    nahe(g.zeile(1, 2), W * L / 2, "v(K1)");
    nahe(g.zeile(1, 6), 2e8 / 12, "rz(K1)");
    nahe(g.zeile(2, 6), -2e8 / 12, "rz(K2)");
    nahe(g.schnitt(6), -2e8 / 24, "Mz");
}

TEST(Elementlast, PointForcesAtEndsAndOnTheElement) {
    {
        Element e;
        EINZELLASTVERTIKAL(e.ziel(), L, X, 0.0f, 1000.0f);
        nahe(e.zeile(1, 3), 1000, "V1");
        EXPECT_EQ(e.zeile(2, 3), 0.0f);
        EXPECT_EQ(e.zeile(1, 5), 0.0f);
        EXPECT_EQ(e.schnitt(3), 0.0f);
        EXPECT_EQ(e.schnitt(5), 0.0f);
        EINZELLASTVERTIKAL(e.ziel(), L, X, L, 1000.0f);  // adds up
        nahe(e.zeile(2, 3), 1000, "V2");
        EXPECT_EQ(e.schnitt(3), 0.0f);
    }
    {
        // F at mid-span: V1 = V2 = F/2, M1 = M2 = FL/8, member part at L/2: Mc = FL/8 - FL/4.
        Element e;
        EINZELLASTVERTIKAL(e.ziel(), L, X, L / 2, 1000.0f);
        nahe(e.zeile(1, 5), -1000.0 * L / 8, "ry(K1)");
        nahe(e.schnitt(3), -500, "Qz");
        nahe(e.schnitt(5), 1000.0 * L / 8, "My");
    }
    {
        // Horizontal F at L/4 on a turned section: V1 = 27F/32, V2 = 5F/32.
        Element e;
        EINZELLASTHORIZONTAL(e.ziel(0, 1), L, X, L / 4, 1000.0f, e.horizontal);
        nahe(e.horizontal, -1000, "sum");
        nahe(e.zeile(1, 2), 1000.0 * 27 / 32, "v(K1)");
        nahe(e.zeile(2, 2), 1000.0 * 5 / 32, "v(K2)");
        nahe(e.zeile(1, 6), 1000.0 * L * 9 / 64, "rz(K1)");
        nahe(e.zeile(2, 6), -1000.0 * L * 3 / 64, "rz(K2)");
        nahe(e.schnitt(3), 1000.0 * 5 / 32, "Qz");
        nahe(e.schnitt(5), 1000.0 * L * (3.0 / 64 - 5.0 / 64), "My");
    }
}

TEST(Elementlast, TorquesSplitByPosition) {
    const struct {
        float a;
        double mx;
    } faelle[] = {{L / 4, -250}, {3 * L / 4, 250}, {L / 2, -500}};
    for (const auto& f : faelle) {
        Element e;
        EINZELLASTTORSION(e.ziel(), L, X, f.a, 1000.0f);
        nahe(e.zeile(1, 4) + e.zeile(2, 4), 1000, "T1 + T2");
        nahe(e.schnitt(4), f.mx, "Mx");
    }
    Element e;
    EINZELLASTTORSION(e.ziel(), L, X, L / 4, 1000.0f);
    nahe(e.zeile(1, 4), 750, "T1");
    Element u;
    STRECKENLASTTORSION(u.ziel(), L, X, 0.0f, L, 3.0f);
    nahe(u.zeile(1, 4), 1.5 * L, "T1");
    nahe(u.zeile(2, 4), 1.5 * L, "T2");
    EXPECT_NEAR(u.schnitt(4), 0.0, 1e-3);
}

TEST(Elementlast, CantileverElementsTakeNodalLoadsOnly) {
    Element e;
    STRECKENLASTVERTIKAL(e.ziel(1, 0, true), L, X, 0.0f, L / 2, W);
    EINZELLASTHORIZONTAL(e.ziel(1, 0, true), L, X, L / 4, 1000.0f, e.horizontal);
    STRECKENLASTTORSION(e.ziel(1, 0, true), L, X, 0.0f, L, 3.0f);
    nahe(e.zeile(1, 3), 3 * W * L / 8, "w(K1)");
    nahe(e.horizontal, -1000, "sum");
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(e.schnitt(c), 0.0f) << c;
}

}  // namespace
}  // namespace torvel::optimiser::duo
