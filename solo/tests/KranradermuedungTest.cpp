// The crane-wheel fatigue values against the worked example and hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Krantyp.h"
#include "solo/compute/raeder/Raeder.h"

namespace torvel::solo {
namespace {

// Shared inputs of both tests. A and Mdreh are indexed by wheel number 1 to 4, so element 0 is
// only a filler. The expected values below repeat these numbers by hand and must follow a change
// here.
Kranradermüdungseingaben beispiel() {
    Kranradermüdungseingaben e;
    e.ktfläche = 10000;
    e.ktlänge = 3000;
    e.antriebsmasse = 100;
    e.puffergewicht = 10;
    e.kopfplatte = 20;
    e.zhebelkt = 500;
    e.sgr1 = 2000;
    e.acc = 0.5f;
    e.radstand = 2500;
    e.gamma = 1.1f;
    e.A = {0, 10, 12, 9, 8};
    // The largest magnitude is negative on purpose of the check: a signed maximum would pick 600
    // instead of 900.
    e.Mdreh = {0, -900, 300, 600, 0};
    e.führungsweite = 3000;
    return e;
}

TEST(Kranradermuedung, WorkedExample) {
    const Kranradermüdungseingaben e = beispiel();
    // 10000 x 3000 x 7.85 / 1e6 = 235.5, plus 2 x (100 + 10 + 20) = 260; a last argument of 1
    // takes one 100 off.
    EXPECT_FLOAT_EQ(kopfträgermasse(10000, 3000, 100, 10, 20, 0), 495.5f);
    EXPECT_FLOAT_EQ(kopfträgermasse(10000, 3000, 100, 10, 20, 1), 395.5f);  // one drive
    const auto w = Kranradermüdung(e);
    EXPECT_NEAR(495.5 * 500 / 1000, 247.75, 1e-9);
    // 0.5 x (2000 + 247.75) / 2500: sgr1 enters for wheels 1 and 2, while wheel 3 keeps only the
    // end carriage's 0.04955.
    EXPECT_NEAR(w.Y[1], 0.44955, 1e-6);
    EXPECT_NEAR(w.Y[2], 0.44955, 1e-6);
    EXPECT_NEAR(w.Y[3], 0.5 * 247.75 / 2500, 1e-6);
    // Wheel 2: 12 + 0.44955, times γ.
    EXPECT_NEAR(w.Fradmax, 1.1 * 12.44955, 1e-5);
    EXPECT_FLOAT_EQ(w.Frollenmax, 0);  // flanges
}

TEST(Kranradermuedung, CraneTypesRollersAndZeros) {
    struct Fall {
        int16_t krantyp;
        float ktl10, acc;
        int16_t führung;
        std::optional<float> rollen;
        float radstand, führungsweite;
        double Frad, Froll;
    };
    const double F = 1.1 * 12.44955;
    // 900 is the magnitude of Mdreh[1], giving 0.33; two rollers share it, 0.165 each.
    const double R = 1.1 * 900 / 3000;
    for (const Fall& f : {
             Fall{0, 0, 0, 0, std::nullopt, 2500, 3000, 1.1 * 12, 0},  // acc 0
             Fall{2, 0, 0.5f, 0, std::nullopt, 2500, 3000, F / 2, 0},
             Fall{2, 1, 0.5f, 0, std::nullopt, 2500, 3000, F / 4, 0},
             Fall{0, 0, 0.5f, 1, 1.0f, 2500, 3000, F, R},
             Fall{0, 0, 0.5f, 1, 2.0f, 2500, 3000, F, R / 2},
             Fall{0, 0, 0.5f, 1, std::nullopt, 2500, 3000, F, 0},  // no guide-roller block
             Fall{0, 0, 0.5f, 1, 1.0f, 0, 3000, 1.1 * 12, R},      // zero wheel base
             Fall{0, 0, 0.5f, 1, 1.0f, 2500, 0, F, 0},             // zero guide width
             Fall{0, 0, 0.5f, 1, 0.0f, 2500, 3000, F, 0},          // zero roller count
         }) {
        // Starting from a fresh example keeps one case's values out of the next.
        Kranradermüdungseingaben e = beispiel();
        e.krantyp = torvel::core::einträgerkrantyp(f.krantyp);
        e.ktl10 = f.ktl10;
        e.acc = f.acc;
        e.führung = f.führung;
        e.rollenzahl = f.rollen;
        e.radstand = f.radstand;
        e.führungsweite = f.führungsweite;
        const auto w = Kranradermüdung(e);
        EXPECT_NEAR(w.Fradmax, f.Frad, 1e-5) << f.krantyp << " " << f.radstand;
        EXPECT_NEAR(w.Frollenmax, f.Froll, 1e-6) << f.führungsweite;
        EXPECT_TRUE(std::isfinite(w.Fradmax) && std::isfinite(w.Frollenmax));
    }
}

}  // namespace
}  // namespace torvel::solo
