/*
 * Solves for the redundant corner moment between girder and end carriage by balancing the
 * carriage's bending rotation against the girder's twist. The two unit rotations at the top feed
 * the three formulas below them.
 */
#include "solo/compute/analyse/Rahmenformeln.h"

namespace torvel::solo {

float gelenknachgiebigkeit(double l, double c, double B) {
    return static_cast<float>(-(c * c - l * c + l * l / 3.0) / (l * B));
}

float kraftterm(double l, double c, double B) {
    return static_cast<float>((l * c - 2.0 * c * c) / (3.0 * B));
}

double rahmenformel3(float m, float p, float l, float L, float c, float B, float T) {
    const float e = static_cast<float>(kraftterm(l, c, B) * (static_cast<double>(l) - c) / l);
    const float f = gelenknachgiebigkeit(l, c, B);
    // f is negative for any c and L / T is positive, so the denominator stays below zero and
    // cannot vanish under the preconditions.
    return (static_cast<double>(f) * m + static_cast<double>(e) * p) /
           (2.0 * f - static_cast<double>(L) / T) / l;
}

double rahmenformel2(float m, float l, float L, float B, float T) {
    // At c = l/2 kraftterm is zero, so no force term is needed. A torsionally rigid girder gives X
    // = m/2; if L / T equals −2k, X is m/4.
    const float k = gelenknachgiebigkeit(l, l / 2.0, B);
    return (static_cast<double>(k) * m) / (2.0 * k - static_cast<double>(L) / T);
}

void rahmenformel1(const Schnittkrafttabelle& A, const Schnittkrafttabelle& Bt,
                   Schnittkrafttabelle& R, float l, float L, float c, float I, float It) {
    const double B = static_cast<double>(elastizitätsmodul) * I / 1000.0;
    const double T = static_cast<double>(schubmodul) * It / 1000.0;
    const float e = kraftterm(l, c, B);
    const float f = gelenknachgiebigkeit(l, c, B);
    for (int i = 1; i <= 8; ++i) {
        const double d1 = static_cast<double>(A(1, i)) - Bt(1, i);
        const double d2 = static_cast<double>(A(2, i)) - Bt(2, i);
        const double u = e * (d1 * (l - c) / l + d2 / l);
        const double w = u + f * d2;
        const double X = w / (2.0 * f - L / T);
        R(3, i) = static_cast<float>(R(3, i) + X);
    }
}

}  // namespace torvel::solo
