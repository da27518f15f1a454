#include <gtest/gtest.h>

#include <cmath>

#include "database/antriebe/Pufferkennlinie.h"

namespace torvel::database {
namespace {

using Folge = Punktentscheid::Folge;

struct Punkt {
    float x, y;
};

Punkt bogenpunkt(const Kurvenstück& b, float winkel) {
    return {b.mx + b.r * std::cos(winkel), b.my + b.r * std::sin(winkel)};
}

void erwartePunkt(Punkt p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

TEST(Pufferkennlinie, ShapeFactorOfLinearAndMeasuredCurves) {
    const struct {
        const char* fall;
        std::vector<float> u, F;
        float xi;
    } fälle[] = {
        {"end points only: linear", {0, 100}, {0, 100}, 0.5f},
        {"collinear points: linear", {0, 50, 100}, {0, 50, 100}, 0.5f},
        // The first segment is flatter than the second: it does not count.
        {"flat start", {0, 50, 100}, {0, 10, 100}, 0.55f},
        {"steep start", {0, 50, 100}, {0, 60, 100}, 0.55f},
        {"measured", {0, 50, 100}, {0, 63.578f, 100}, 0.56789f},
        {"nearly constant", {0, 1, 100}, {0, 99, 100}, 0.99f},
        {"too flat", {0, 50, 90, 100}, {0, 10, 20, 100}, 0.24f},
    };
    for (const auto& fall : fälle) {
        EXPECT_NEAR(kennlinieberechnen(fall.u, fall.F, 100, 100).formfaktor, fall.xi, 2e-5)
            << fall.fall;
    }
    // Without both end points there is no curve.
    EXPECT_TRUE(kennlinieberechnen({0}, {0}, 100, 100).stücke.empty());
    EXPECT_EQ(kennlinieberechnen({0}, {0}, 100, 100).formfaktor, 0);
    // The scales cancel: other maxima give the same factor.
    EXPECT_NEAR(kennlinieberechnen({0, 40, 80}, {0, 300, 500}, 80, 500).formfaktor,
                (300.0f * 40 / 2 + 800.0f * 40 / 2) / (80 * 500), 2e-5);
}

TEST(Pufferkennlinie, TwoPointsAreJoinedByABiarcWithTheirTangents) {
    const Kennlinie kurve = kennlinieberechnen({0, 100}, {0, 100}, 100, 100);
    ASSERT_EQ(kurve.stücke.size(), 2u);
    const Kurvenstück& erster = kurve.stücke[0];
    const Kurvenstück& zweiter = kurve.stücke[1];
    ASSERT_TRUE(erster.bogen && zweiter.bogen);
    EXPECT_NEAR(kurve.theta[0], 67.5 * M_PI / 180, 1e-5);
    EXPECT_NEAR(kurve.theta[1], 22.5 * M_PI / 180, 1e-5);
    // The first arc ends at the origin, the second starts at the end point (74, 74), and
    // they meet where the first starts and the second ends.
    erwartePunkt(bogenpunkt(erster, erster.bis), 0, 0);
    erwartePunkt(bogenpunkt(zweiter, zweiter.von), 74, 74);
    const Punkt fuge = bogenpunkt(erster, erster.von);
    erwartePunkt(bogenpunkt(zweiter, zweiter.bis), fuge.x, fuge.y);
    EXPECT_GT(erster.r, 0);
    EXPECT_GT(zweiter.r, 0);
}

TEST(Pufferkennlinie, CollinearPointsAreDrawnStraight) {
    const Kennlinie kurve = kennlinieberechnen({0, 50, 100}, {0, 50, 100}, 100, 100);
    ASSERT_EQ(kurve.stücke.size(), 2u);
    for (const Kurvenstück& s : kurve.stücke) EXPECT_FALSE(s.bogen);
    EXPECT_FLOAT_EQ(kurve.stücke[0].x1, 37);
    EXPECT_FLOAT_EQ(kurve.stücke[0].x2, 74);
    EXPECT_FLOAT_EQ(kurve.stücke[1].x1, 0);
    EXPECT_FLOAT_EQ(kurve.stücke[1].x2, 37);
}

TEST(Pufferkennlinie, PointEntryKeepsTheListsOrdered) {
    // Umax 100, Fmax 100; points (0, 0), (30, 20), (60, 50), (100, 100).
    const std::vector<float> u{0, 30, 60, 100}, F{0, 20, 50, 100};
    const struct {
        const char* fall;
        int feld;
        float u, F;
        Folge folge;
        int16_t meldung;
        int entfernt, einfügen;
    } fälle[] = {
        {"nothing typed", 1, 0, 0, Folge::leeren, 0, -1, -1},
        {"force without travel", 1, 0, 5, Folge::leeren, 35, -1, -1},
        {"travel at Umax", 0, 100, 0, Folge::zurückweisen, 35, -1, -1},
        {"force at Fmax", 1, 40, 100, Folge::zurückweisen, 35, -1, -1},
        {"travel below 0", 0, -5, 0, Folge::zurückweisen, 12, -1, -1},
        {"travel waits for its force", 0, 40, 0, Folge::warten, 0, -1, -1},
        {"new point", 1, 40, 30, Folge::neuzeichnen, 0, -1, 2},
        {"point replaced", 1, 30, 25, Folge::neuzeichnen, 0, 1, 1},
        {"point deleted by force 0", 1, 60, 0, Folge::neuzeichnen, 0, 2, -1},
        {"no point of that travel", 1, 40, 0, Folge::zurückweisen, 86, -1, -1},
        {"force out of order", 1, 40, 60, Folge::zurückweisen, 86, -1, -1},
        // The old point of that travel is gone even so.
        {"replacement out of order", 1, 30, 70, Folge::zurückweisen, 86, 1, -1},
        {"negative travel with force", 1, -5, 10, Folge::zurückweisen, 86, -1, -1},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.fall);
        const Punktentscheid e = punkteingabe(fall.feld, fall.u, fall.F, 100, 100, u, F);
        EXPECT_EQ(e.folge, fall.folge);
        EXPECT_EQ(e.meldung, fall.meldung);
        EXPECT_EQ(e.entfernt, fall.entfernt);
        EXPECT_EQ(e.einfügen, fall.einfügen);
    }
}

}  // namespace
}  // namespace torvel::database
