#include "optimiser/common/Funktional.h"

#include <algorithm>
#include <cmath>

namespace torvel::optimiser {

float pufferkraft(float E, float xi, float c) {
    const float u = std::pow(E / (xi * c), xi);
    return c * std::pow(u, 1.0f / xi - 1.0f) / 1000.0f;
}

}  // namespace torvel::optimiser

namespace torvel::optimiser::duo {

namespace {
constexpr float G = 9.81f;
constexpr float ZWEIPI = 6.2831855f;
}  // namespace

Funktionalwerte FUNKTIONAL(const Auftragswerte& a, int i, float IY, float IZ, float QEIG) {
    const float mG1 = a.SPANNWEITE * QEIG / G;
    const float G1 = G * mG1 / 1000.0f;
    const float EI = 206100.0f * IY;
    const float w1 = (13.0209f * a.SPANNWEITE3 * G1 + a.DURCHBIEGUNG1(i)) / EI;
    float wK = 0.0f;
    if (a.KRANTYP == 3)
        wK = -(a.KRAGLAENGE1 * a.KRAGLAENGE1 + a.KRAGLAENGE2 * a.KRAGLAENGE2) * G1 *
                 (a.SPANNWEITE * a.SPANNWEITE) / (32.0f * EI) +
             a.KRAGMOMENT(i) / (16.0f * EI);
    const float w2 = a.DURCHBIEGUNG2(i) / EI, w3 = a.DURCHBIEGUNG3(i) / EI;
    Funktionalwerte f;
    f.DURCHBIEGUNG = w1 + w3 + w2 + wK;
    f.TEILDURCHBIEGUNG = w3;
    f.FV = (99.05f / ZWEIPI) / std::sqrt(std::abs(wK) + 0.7771429f * w1 + w2 + w3);
    float mh = (mG1 + a.MASSEH3(i)) * 0.43f + a.MASSEH1(i);
    if (a.KATZMITFLAG == 1) mh = mh + a.MASSEH2(i);
    f.FH = (1.0f / ZWEIPI) * std::sqrt(1000.0f * 125.0f * 206100.0f * IZ / (mh * a.SPANNWEITE3));
    return f;
}

namespace {
float brueckenmasse(const Auftragswerte& a, float QEIG) {
    return 2.0f * (a.SPANNWEITE - a.LAENGENABZUG) * QEIG / G;
}
}  // namespace

void ACCWERTE(const Auftragswerte& a, float QEIG, float hoehe, Beschleunigungen& b) {
    const float mG2 = brueckenmasse(a, QEIG);
    const float m = a.KRANMASSE + a.KATZMASSE + mG2;
    b.BESCHL1 = a.BESCHL1 == 0.0f ? a.KRAFT1 * 1000.0f / m : a.BESCHL1;
    b.BESCHL2 = a.BESCHL2 == 0.0f ? a.KRAFT2 * 1000.0f / m : a.BESCHL2;
    b.BESCHLMAX = std::max(b.BESCHL1, b.BESCHL2);
    b.BESCHLWIND = b.BESCHL1;
    b.BESCHLTEILLAST = m * b.BESCHLMAX / (a.KRANMASSE + mG2 + a.KATZANTEIL * a.KATZMASSE);
    b.NOTHALTVERZ = a.KRAFT3 * 1000.0f / m;
    b.BREMSWIND = 0.0f;
    if (a.WINDFALL == 1) {
        const float W = static_cast<float>(a.NKATZ) * a.WINDKRAFTJE + a.WINDKRAFT0 +
                        a.WINDDRUCK * 1.2f * hoehe * a.SPANNWEITE / 1000.0f;
        if (a.KRAFT1 != 0.0f) {
            b.BESCHLWIND = (a.KRAFT1 - W) * 1000.0f / m;
            b.BESCHLWIND = std::min(b.BESCHLWIND, b.BESCHL1);
        }
        const float aw2 = a.KRAFT2 != 0.0f ? (a.KRAFT2 - W) * 1000.0f / m : 0.0f;
        b.BREMSWIND = std::min(std::max(b.BESCHLWIND, aw2), b.BESCHLMAX);
    }
}

float PUFFER(const Auftragswerte& a, float QEIG) {
    const float mG2 = brueckenmasse(a, QEIG);
    float W = (a.KRANMASSE + mG2 - a.PUFFERABZUG) * a.PUFFERV2;
    if (a.KATZMITFLAG == 1) W = W + a.PUFFERV2 * a.KATZMASSE;
    W = W / 2.0f;
    const float F = pufferkraft(W, a.PUFFEREXP, a.PUFFERKONST);
    float masse = a.KRANMASSE + mG2;
    if (a.KATZMITFLAG == 1) masse = masse + a.KATZMASSE;
    return 2.0f * F / masse * 1000.0f;
}

void FLANSCH0(float BU, float TU, float TS1, float AS, float RADLASTLAGE, float zwbieg,
              Feld<float, 6>& FW) {
    flanschwerte((BU - AS) / 2.0f, BU, TU, TS1, RADLASTLAGE, zwbieg, FW);
}

void flanschwerte(float a, float BU, float TU, float TS1, float RADLASTLAGE, float zwbieg,
                  Feld<float, 6>& FW) {
    constexpr float PI = 3.14159274f;
    const float c = 1000.0f / (TU * TU);
    float q = RADLASTLAGE / (a - TS1);
    if (q < 0.1f) q = 0.1f;
    const float mu = TS1 / TU;
    const float k0 = 2.7f / std::pow(2.0f * q + 0.5f, std::pow(mu, 0.333f)) - 0.95f;
    const float r = 0.2f / mu;
    const float k1 = (r * r * r * r) * (1.2f * std::pow(q - 0.1f, 0.25f) - 0.76f) + k0;
    FW(5) = c * k1;
    const float eta = zwbieg / TS1;
    const float k2 = 1.8f * mu * mu + 0.4f;
    const float k3 = std::pow(BU * 0.125f / a - 0.25f, 0.125f) * (0.0212f * mu * mu * mu + 0.01f);
    const float k4 = 1.5f * std::sin(1.5f * PI * (0.35f - mu)) + 2.0f +
                     0.45f * std::sin(4.0f * PI * (mu - 0.5f));
    const float k5 = k4 / (0.0004536f * eta * eta * eta + 1.0f) + 1.0f;
    const float zm = 2.0f * mu;
    FW(6) = 1000.0f * (k2 / ((a - RADLASTLAGE + TU) * TS1) +
                       6.0f * k3 * k5 * (a - RADLASTLAGE) /
                           ((1.0f + 1.0f / (zm * zm * zm)) * (TS1 * TS1 * TS1)));
    const float k6 = 2.23f - 1.49f * q + 2.0f * std::exp(-18.33f * q) * (1.5f * mu + 1.0f) +
                     0.4f * std::pow(mu, 2.5f);
    const float k7 = 0.33f * (mu - 1.0f) +
                     (2.0f * mu + 1.0f) * (0.4f * std::sin(0.4f * mu * mu + 3.4f * q) + 0.3f * q);
    FW(3) = c * k6;
    FW(4) = c * k7;
    const float k8 = 0.194f * q * q + 0.48f * q + 0.123f - 0.5f * std::atan(5.0f * mu - 1.375f);
    const float k9 = 1.933f * q + 0.5833f * mu * mu - 1.45f * mu - 1.3067f;
    FW(1) = c * k8;
    FW(2) = c * k9;
}

}  // namespace torvel::optimiser::duo
