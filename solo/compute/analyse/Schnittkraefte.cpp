/*
 * Fills the table of internal forces in the girder at one section, schnittort, treating the girder
 * as a simple beam between its supports. Dead load, drives, trolleys, point masses and distributed
 * masses are added one after another; for the suspension crane, loads beyond the supports go into
 * rows 13 and 14. Torsion from trolleys and point masses also receives the redundant corner
 * moment. The horizontal rows are derived last from the finished vertical ones, so each vertical
 * load must be entered before that.
 */
#include "solo/compute/analyse/Schnittkraefte.h"

#include "solo/compute/analyse/Rahmenformeln.h"

namespace torvel::solo {

using core::Krantyp;

namespace {

constexpr double g = erdbeschleunigung;

struct Tabelle {
    Schnittkrafttabelle& S;
    void plus(int c, int r, double v) { S(c, r) = static_cast<float>(S(c, r) + v); }
    void minus(int c, int r, double v) { S(c, r) = static_cast<float>(S(c, r) - v); }
    void setze(int c, int r, double v) { S(c, r) = static_cast<float>(v); }
};

}  // namespace

void schnittkräfterechnen(const Schnittkräftedaten& d, Schnittkrafttabelle& schnittkräfte) {
    Tabelle S{schnittkräfte};
    const double L = d.stützweite;
    const double x = d.schnittort;
    const double q = d.metergewicht;
    const double hc = d.anschlusshöhe;
    const double k1 = d.kragarm1;
    const bool hänge = d.krantyp == Krantyp::einträgerHängekran;
    const float B = static_cast<float>(static_cast<double>(elastizitätsmodul) * d.Iykt / 1000.0);
    const float T = static_cast<float>(static_cast<double>(schubmodul) * d.itträger / 1000.0);
    auto X = [&](double m) {
        return static_cast<float>(
            rahmenformel2(static_cast<float>(m), d.radstand, d.stützweite, B, T));
    };

    // Most later entries add to their cell, so a repeated call must start from zero. Component 0
    // and row 0 are left alone.
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 16; ++r) S.setze(c, r, 0.0);

    // Sagging moments are negative. q = 1, L = 10000 and x = 5000 give −12500 kN·mm, which is
    // q·L²/8, and the shear force is zero there.
    S.setze(4, 1, -q * L / 2.0 * x * (1.0 - x / L) / 1000.0);
    S.setze(2, 1, q / 1000.0 * (L / 2.0 - x));

    if (hänge) {
        const float M1 = static_cast<float>(q / 1000.0 / 2.0 * k1 * k1);
        const float M2 =
            static_cast<float>(q / 1000.0 / 2.0 * d.kragarm2 * static_cast<double>(d.kragarm2));
        // The moment of an overhang falls linearly from its own support to zero at the other,
        // which adds a constant shear force M/L.
        S.plus(4, 13, M1 * (1.0 - x / L));
        S.plus(2, 13, M1 / L);
        S.plus(4, 13, M2 * x / L);
        S.minus(2, 13, M2 / L);
    }

    const float D = static_cast<float>(d.antriebsmasse * g * d.antriebslage / 1000.0);
    S.minus(4, 1, D);
    if (d.antriebsindex == 0) S.minus(4, 1, D);

    for (int k = 0; k < d.anzahlkatzen; ++k) {
        for (int j = 1; j <= 2; ++j) {
            // Position case 3 is read here, whereas the frame calculation uses case 1 or 2.
            const double a = d.radort[k][3][j];
            for (int teil = 0; teil < 2; ++teil) {
                const double F = d.katzradlast[k][3][teil == 0 ? j : j + 2];
                const float z = teil == 0 ? d.zsmp + d.katzl7[k] : d.zsmp + d.katzl8[k];
                const int rv = teil == 0 ? 1 : k + 2;
                const int rh = teil == 0 ? 5 : k + 6;
                // F = 10, L = 10000 and a = 4000 give R = 12 before the wheel and 8 from the wheel
                // onwards. At x = a both branches yield a moment of −48000, while the shear force
                // jumps from 12 to −8, the doubled wheel load.
                if (x < a) {
                    const float R = static_cast<float>(F * (L - a) / L * 2.0);
                    S.minus(4, rv, R * x);
                    S.plus(2, rv, R);
                    S.plus(3, rh, -static_cast<double>(R) * z);
                } else {
                    const float R = static_cast<float>(F * a / L * 2.0);
                    S.minus(4, rv, R * (L - x));
                    S.minus(2, rv, R);
                    S.plus(3, rh, static_cast<double>(R) * z);
                }
                // The corner moment is constant along the girder, so it is added on either side of
                // the wheel. Its argument uses the difference of the two reactions, 2·F·(L −
                // 2a)/L.
                S.plus(3, rh, X(F * 2.0 * (z - hc) * (L - 2.0 * a) / L));
            }
        }
    }

    for (int i = 1; i <= d.anzahlpunktmassen; ++i) {
        const double a0 = d.punktmassen[i][3];
        const float P = static_cast<float>(d.punktmassen[i][1] * g / 1000.0);
        const double e = d.punktmassen[i][2];
        const float h =
            static_cast<float>(static_cast<double>(d.trägerhöhe) - d.zsmp - d.punktmassen[i][4]);
        if (hänge && !(k1 <= a0 && a0 <= k1 + L)) {
            if (a0 < k1) {
                const float c = static_cast<float>(k1 - a0);
                // P = 5, c = 1000, L = 8000 and x = 2000 give 5000 · 0.75 = 3750 kN·mm.
                S.plus(4, 13, P * c * (1.0 - x / L));
                S.plus(2, 13, static_cast<double>(P) * c / L);
                S.plus(3, 13, P * e);
                S.minus(3, 13, X(P * e));
                S.plus(3, 14, static_cast<double>(P) * h);
                S.minus(3, 14, X(-static_cast<double>(P) * (h + hc)));
            } else {
                const float c = static_cast<float>(a0 - L - k1);
                S.plus(4, 13, static_cast<double>(P) * c * x / L);
                S.minus(2, 13, static_cast<double>(P) * c / L);
                S.minus(3, 13, P * e);
                S.minus(3, 13, X(-P * e));
                S.minus(3, 14, static_cast<double>(P) * h);
                S.minus(3, 14, X(static_cast<double>(P) * (h + hc)));
            }
            continue;
        }
        // Wheel positions and schnittort count from the first support, so the overhang is taken
        // off here.
        const double a = a0 - k1;
        const float w = static_cast<float>(P / L);
        const float Xe = X(w * e * (L - 2.0 * a));
        const float Xh = X(w * (h - hc) * (L - 2.0 * a));
        if (x < a) {
            const float R = static_cast<float>(w * (L - a));
            S.minus(4, 1, R * x);
            S.plus(2, 1, R);
            S.plus(3, 1, -R * e);
            S.plus(3, 1, Xe);
            S.plus(3, 5, -static_cast<double>(R) * h);
            S.plus(3, 5, Xh);
        } else {
            const float R = static_cast<float>(w * a);
            S.minus(4, 1, R * (L - x));
            S.minus(2, 1, R);
            S.plus(3, 1, R * e);
            S.plus(3, 1, Xe);
            S.plus(3, 5, static_cast<double>(R) * h);
            S.plus(3, 5, Xh);
        }
    }

    for (int i = 1; i <= d.anzahlvertMassen; ++i) {
        const float w = static_cast<float>(d.vertMassen[i][1] * g / 1000000.0);
        float xa = d.vertMassen[i][3];
        float xe = d.vertMassen[i][4];
        const double e = d.vertMassen[i][2];
        const float h =
            static_cast<float>(static_cast<double>(d.trägerhöhe) - d.zsmp - d.vertMassen[i][5]);
        bool spannteil = true;
        auto links = [&](double c) {
            const float Mk = static_cast<float>(w / 2.0 * c * c);
            S.plus(4, 13, Mk * (1.0 - x / L));
            S.plus(2, 13, Mk / L);
            S.plus(3, 13, w * c * e);
            S.minus(3, 14, w * c * h);
        };
        auto rechts = [&](double c) {
            const float Mr = static_cast<float>(w / 2.0 * c * c);
            S.plus(4, 13, Mr * x / L);
            S.minus(2, 13, Mr / L);
            S.minus(3, 13, w * c * e);
            S.plus(3, 14, w * c * h);
        };
        if (hänge) {
            // The suspension crane's masses are cut at the supports, and the part between them is
            // shifted to count from support 1. The order of the tests matters, because later
            // branches rely on earlier ones having failed.
            if (!(xa <= k1) && !(xe >= k1 + L)) {
                xa = static_cast<float>(xa - k1);
                xe = static_cast<float>(xe - k1);
            } else if (xa <= k1 && xe < k1) {
                const float W = static_cast<float>(w * (static_cast<double>(xe) - xa));
                const float Mk =
                    static_cast<float>(W * (k1 - (static_cast<double>(xa) + xe) / 2.0));
                S.plus(4, 13, Mk * (1.0 - x / L));
                S.plus(2, 13, Mk / L);
                S.plus(3, 13, W * e);
                S.minus(3, 14, static_cast<double>(W) * h);
                spannteil = false;
            } else if (xa <= k1 && xe <= k1 + L) {
                // With k1 = 1000, xa = 500 and xe = 3000, 500 mm go to links and the stretch from
                // 0 to 2000 remains. If xe equals k1, the remaining length is zero and adds
                // nothing below.
                links(k1 - xa);
                xe = static_cast<float>(xe - k1);
                xa = 0;
            } else if (xa <= k1) {
                links(k1 - xa);
                rechts(xe - L - k1);
                xa = 0;
                xe = static_cast<float>(L);
            } else if (xa >= k1 + L) {
                const float W = static_cast<float>(w * (static_cast<double>(xe) - xa));
                const float Mr =
                    static_cast<float>(W * ((static_cast<double>(xa) + xe) / 2.0 - k1 - L));
                S.plus(4, 13, Mr * x / L);
                S.minus(2, 13, Mr / L);
                S.minus(3, 13, W * e);
                S.plus(3, 14, static_cast<double>(W) * h);
                spannteil = false;
            } else {
                rechts(xe - L - k1);
                xa = static_cast<float>(xa - k1);
                xe = static_cast<float>(L);
            }
        }
        if (!spannteil) continue;
        const double lang = static_cast<double>(xe) - xa;
        const float W = static_cast<float>(w * lang);
        // Each reaction uses the distance of the mass centre from the other support, so RA + RB =
        // W. A stretch from 0 to 2000 on L = 8000 gives RA = 7/8 W.
        const float RA = static_cast<float>(W * (lang / 2.0 + L - xe) / L);
        const float RB = static_cast<float>(W * (lang / 2.0 + xa) / L);
        if (x <= xa) {
            S.minus(4, 1, RA * x);
            S.plus(2, 1, RA);
            S.minus(3, 1, RA * e);
            S.plus(3, 5, static_cast<double>(RA) * h);
        } else if (x >= xe) {
            S.minus(4, 1, RB * (L - x));
            S.minus(2, 1, RB);
            S.plus(3, 1, RB * e);
            S.minus(3, 5, static_cast<double>(RB) * h);
        } else {
            // Inside the stretch only the load before the section counts. With w = 0.001, xa = 0,
            // xe = 2000, L = 8000 and x = 1000, RA is 1.75, Q is 0.75 and the moment is −1750 +
            // 500 = −1250.
            const double Q = RA - w * (x - xa);
            S.setze(4, 1, S.S(4, 1) - RA * x + w * 0.5 * (x - xa) * (x - xa));
            S.plus(2, 1, Q);
            S.minus(3, 1, Q * e);
            S.plus(3, 5, Q * h);
        }
    }

    // Horizontal rows 5 to 8 are the vertical rows 1 to 4 divided by g, that is, forces per unit
    // of acceleration. Torsion in these rows was gathered with weights and is scaled in place, so
    // this loop may run only once per filling.
    for (int r = 1; r <= 4; ++r) {
        S.setze(5, r + 4, -S.S(4, r) / g);
        S.setze(1, r + 4, -S.S(2, r) / g);
        S.setze(3, r + 4, S.S(3, r + 4) / g);
    }
    // The overhang rows follow the same scheme, with row 14 derived from row 13.
    if (hänge) {
        S.setze(5, 14, -S.S(4, 13) / g);
        S.setze(1, 14, -S.S(2, 13) / g);
        S.setze(3, 14, S.S(3, 14) / g);
    }
}

}  // namespace torvel::solo
