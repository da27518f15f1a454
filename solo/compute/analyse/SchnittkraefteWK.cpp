#include "solo/compute/analyse/SchnittkraefteWK.h"

#include <cmath>

#include "solo/compute/analyse/Rahmenformeln.h"

namespace torvel::solo {

namespace {

constexpr double g = erdbeschleunigung;

void plus(Schnittkrafttabelle& T, int c, int r, double v) {
    T(c, r) = static_cast<float>(T(c, r) + v);
}

}  // namespace

void schnittkräfterechnenWK(const SchnittkräfteWKdaten& d, Schnittkrafttabelle& S) {
    // Support forces (column 1) and torques (column 2) of the left and right end carriage.
    Schnittkrafttabelle BL, BR;
    const double L = d.stützweite;
    const double x = d.schnittort;
    const double q = d.metergewicht;
    const double e = d.ylage;
    const double hoehe = static_cast<double>(d.trägerhöhe) - d.zsmp;

    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 16; ++r) S(c, r) = 0.0f;

    if (d.zusatzindex == 0) {
        const float m = static_cast<float>(static_cast<double>(d.zusatzabmessung1) *
                                           d.zusatzabmessung2 * 7.85 / 1000.0);
        S(3, 1) = static_cast<float>(m * e * g / 1000.0);
        S(3, 5) = static_cast<float>(m * hoehe / 1000.0);
    }

    S(4, 1) = static_cast<float>(-q * L / 2.0 * x * (1.0 - x / L) / 1000.0);
    S(2, 1) = static_cast<float>(q / 1000.0 * (L / 2.0 - x));
    BL(1, 1) = static_cast<float>(q * L / 2.0 / 1000.0);
    BR(1, 1) = BL(1, 1);

    const float D = static_cast<float>(d.antriebsmasse * g * d.antriebslage / 1000.0);
    plus(S, 4, 1, -D);
    if (d.antriebsindex == 0) plus(S, 4, 1, -D);

    for (int k = 0; k < d.anzahlkatzen; ++k) {
        for (int j = 1; j <= 2; ++j) {
            const double a = d.radort[k][3][j];
            for (int teil = 0; teil < 2; ++teil) {
                const int eintrag = teil == 0 ? j : j + 2;
                const double F = d.katzradlast[k][3][eintrag];
                const double T = d.katzradmoment[k][3][eintrag];
                const int rv = teil == 0 ? 1 : k + 2;
                const int rh = teil == 0 ? 5 : k + 6;
                const double h = hoehe - (teil == 0 ? d.katzl7[k] : d.katzl9[k]);
                const float RL = static_cast<float>(F * (L - a) / L);
                const float RR = static_cast<float>(F * a / L);
                if (x < a) {
                    plus(S, 4, rv, -RL * x);
                    plus(S, 2, rv, RL);
                    plus(S, 3, rv, RL * e);
                    plus(S, 3, rv, T * (L - a) / L);
                    plus(S, 3, rh, RL * h);
                } else {
                    plus(S, 4, rv, -RR * (L - x));
                    plus(S, 2, rv, -RR);
                    plus(S, 3, rv, -RR * e);
                    plus(S, 3, rv, -T * a / L);
                    plus(S, 3, rh, -RR * h);
                }
                plus(BL, 1, rv, RL);
                plus(BR, 1, rv, RR);
                plus(BL, 2, rv, RL * e + T * (L - a) / L);
                plus(BR, 2, rv, RR * e + T * a / L);
                plus(BL, 2, rh, RL * h);
                plus(BR, 2, rh, RR * h);
            }
        }
    }

    // Supports of a mass on the span: force, torque with lever e − y, horizontal torque.
    auto lager = [&](double RL, double RR, double y, double h) {
        plus(BL, 1, 1, RL);
        plus(BR, 1, 1, RR);
        plus(BL, 2, 1, RL * (e - y));
        plus(BR, 2, 1, RR * (e - y));
        plus(BL, 2, 5, RL * h);
        plus(BR, 2, 5, RR * h);
    };

    for (int i = 1; i <= d.anzahlpunktmassen; ++i) {
        const double a = d.punktmassen[i][3];
        const float w = static_cast<float>(d.punktmassen[i][1] * g / 1000.0 / L);
        const double y = d.punktmassen[i][2];
        const double h = hoehe - d.punktmassen[i][4];
        const float RL = static_cast<float>(w * (L - a));
        const float RR = static_cast<float>(w * a);
        lager(RL, RR, y, h);
        if (x < a) {
            plus(S, 4, 1, -RL * x);
            plus(S, 2, 1, RL);
            plus(S, 3, 1, -RL * y);
            plus(S, 3, 5, RL * h);
        } else {
            plus(S, 4, 1, -RR * (L - x));
            plus(S, 2, 1, -RR);
            plus(S, 3, 1, RR * y);
            plus(S, 3, 5, -RR * h);
        }
    }

    for (int i = 1; i <= d.anzahlvertMassen; ++i) {
        const float qv = static_cast<float>(d.vertMassen[i][1] * g / 1000000.0);
        const double xa = d.vertMassen[i][3];
        const double xe = d.vertMassen[i][4];
        const double y = d.vertMassen[i][2];
        const double h = hoehe - d.vertMassen[i][5];
        const double W = qv * (xe - xa);
        const float RL = static_cast<float>(W * ((xe - xa) / 2.0 + L - xe) / L);
        const float RR = static_cast<float>(W * ((xe - xa) / 2.0 + xa) / L);
        lager(RL, RR, y, h);
        if (x <= xa) {
            plus(S, 4, 1, -RL * x);
            plus(S, 2, 1, RL);
            plus(S, 3, 1, -RL * y);
            plus(S, 3, 5, RL * h);
        } else if (x >= xe) {
            plus(S, 4, 1, -RR * (L - x));
            plus(S, 2, 1, -RR);
            plus(S, 3, 1, RR * y);
            plus(S, 3, 5, -RR * h);
        } else {
            const double Q = RL - qv * (x - xa);
            S(4, 1) = static_cast<float>(S(4, 1) - RL * x + qv * 0.5 * (x - xa) * (x - xa));
            plus(S, 2, 1, Q);
            plus(S, 3, 1, -Q * y);
            plus(S, 3, 5, Q * h);
        }
    }

    for (int r = 1; r <= 4; ++r) {
        S(5, r + 4) = static_cast<float>(-S(4, r) / g);
        S(1, r + 4) = static_cast<float>(-S(2, r) / g);
        S(3, r + 4) = static_cast<float>(S(3, r + 4) / g);
        BL(2, r + 4) = static_cast<float>(BL(2, r + 4) / g);
        BR(2, r + 4) = static_cast<float>(BR(2, r + 4) / g);
    }

    const float sn = static_cast<float>(std::sin(static_cast<double>(d.psiträger)));
    const float cs = static_cast<float>(std::cos(static_cast<double>(d.psiträger)));
    for (int r = 1; r <= 8; ++r) {
        const double Qy = S(1, r), Qz = S(2, r), My = S(4, r), Mz = S(5, r);
        S(1, r) = static_cast<float>(cs * Qy + sn * Qz);
        S(2, r) = static_cast<float>(cs * Qz - sn * Qy);
        S(4, r) = static_cast<float>(cs * My + sn * Mz);
        S(5, r) = static_cast<float>(cs * Mz - sn * My);
    }

    rahmenformel1(BL, BR, S, d.radstand, d.stützweite,
                  static_cast<float>(static_cast<double>(d.SR) + d.ylage), d.Iykt, d.itträger);
}

}  // namespace torvel::solo
