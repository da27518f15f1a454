#include "optimiser/common/Funktional.h"

#include <cmath>

#include "statics/Pufferstoss.h"

namespace torvel::optimiser {

float pufferkraft(float E, float xi, float c) { return statics::pufferstand(E, xi, c).F / 1000.0f; }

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

}  // namespace torvel::optimiser
