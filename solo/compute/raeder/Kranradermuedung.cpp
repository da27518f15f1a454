/*
 * Computes the greatest wheel load first and the guide-roller force last, so an early return still
 * delivers the wheel load and leaves the roller force at 0.
 */
#include "solo/compute/raeder/Kranradermuedung.h"

#include <cmath>

namespace torvel::solo {

using core::Krantyp;

float kopfträgermasse(float ktfläche, float ktlänge, float antriebsmasse, float puffergewicht,
                      float kopfplatte, int16_t antriebsindex) {
    // Area over 1000 times 7.85 is kg per metre: 10000 mm² over 3000 mm give 235.5 kg.
    float m =
        ktfläche / 1000 * 7.85f * ktlänge / 1000 + 2 * (antriebsmasse + puffergewicht + kopfplatte);
    if (antriebsindex != 0) m -= antriebsmasse;
    return m;
}

Kranradermüdungswerte Kranradermüdung(const Kranradermüdungseingaben& e) {
    Kranradermüdungswerte w;
    const float mkt = kopfträgermasse(e.ktfläche, e.ktlänge, e.antriebsmasse, e.puffergewicht,
                                      e.kopfplatte, e.antriebsindex);
    const float mz = e.zhebelkt * mkt / 1000;
    if (e.radstand != 0) {
        // Moments in kg·m over a wheel base in mm come out in kN: 0.3 times 10000 over 3000 is 1
        // kN.
        w.Y[1] = w.Y[2] = e.acc * std::fabs(e.sgr1 + mz) / e.radstand;
        w.Y[3] = w.Y[4] = e.acc * std::fabs(e.sgr2 + mz) / e.radstand;
    }
    float F = w.Y[1] + e.A[1];
    for (int i = 2; i <= 4; ++i)
        if (w.Y[i] + e.A[i] > F) F = w.Y[i] + e.A[i];
    F = e.gamma * F;
    if (e.krantyp == Krantyp::einträgerHängekran) {
        // Halved once, and again with ktl10 above 0: 80 becomes 40, then 20.
        F = F / 2;
        if (e.ktl10 > 0) F = F / 2;
    }
    w.Fradmax = std::isfinite(F) ? F : 0;
    if (e.führung == 0 || !e.rollenzahl) return w;
    float M = std::fabs(e.Mdreh[1]);
    for (int i = 2; i <= 4; ++i)
        if (std::fabs(e.Mdreh[i]) > M) M = std::fabs(e.Mdreh[i]);
    if (!(e.führungsweite != 0) || !(*e.rollenzahl > 0)) return w;
    const float R = e.gamma * (M / e.führungsweite) / *e.rollenzahl;
    w.Frollenmax = std::isfinite(R) ? R : 0;
    return w;
}

}  // namespace torvel::solo
