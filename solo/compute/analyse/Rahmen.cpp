/*
 * Computes, for the end carriage chosen by kt, the forces that dead load, drives, masses and
 * trolleys pass into it, and adds the matching crane-wheel loads. The set-up step clears the load
 * table and derives spans, stiffnesses and joint position into a Rahmenzustand; the later steps
 * read it, and the trolley step also sums its masses there. Loads are split over the two supports
 * as on a simple beam, and their twist then goes through the frame formulas, which give the
 * redundant corner moment. Wheel shares of dead load are entered in pass 1 only, those of the
 * trolleys in both passes.
 */
#include "solo/compute/analyse/Rahmen.h"

#include <cmath>

#include "solo/compute/analyse/Rahmenformeln.h"

namespace torvel::solo {

using core::Krantyp;

namespace {

constexpr double g = erdbeschleunigung;

// Sums in double and rounds once when storing. The first index is the force component, the second
// the row.
void plus(Schnittkrafttabelle& T, int c, int r, double v) {
    T(c, r) = static_cast<float>(T(c, r) + v);
}
void plus(Kranradlasten& K, int rad, int zeile, double v) {
    K(rad, zeile) = static_cast<float>(K(rad, zeile) + v);
}

// Wheel couple of a twisted girder on the dead-load row, pass 1 only.
void radpaar(Kranradlasten& K, const Rahmenzustand& z, double e, double R1s, double R2s,
             double Xw) {
    // The couple e·R1s becomes a pair of forces over the wheel base, so load moves between the
    // wheels of one carriage without changing their sum. With e = 200, R1s = 6 and l = 3000, 0.4
    // kN moves from wheel 1 to wheel 2. Xw is already the redundant moment divided by l and acts
    // in opposite senses on the two carriages.
    plus(K, 1, 0, -e * R1s / z.l + Xw);
    plus(K, 2, 0, e * R1s / z.l - Xw);
    plus(K, 3, 0, -e * R2s / z.l - Xw);
    plus(K, 4, 0, e * R2s / z.l + Xw);
}

// Support forces of a mass at x, clamped to its weight off the span.
struct Stützkräfte {
    float R1s, R2s;
};
Stützkräfte geklemmt(const Rahmenzustand& z, double mg, double q, double x) {
    if (x < z.k1) return {static_cast<float>(mg), 0.0f};
    if (x > z.k1 + static_cast<double>(z.L0)) return {0.0f, static_cast<float>(mg)};
    return {static_cast<float>(q * (static_cast<double>(z.L0) + z.k1 - x)),
            static_cast<float>(q * (x - z.k1))};
}

// With führung 0 both end carriages take guide levers; 1 or 2 limits them to that carriage.
bool führt(const Rahmendaten& d, int n) {
    return d.krantyp == Krantyp::einträgerHängekran || d.führung == 0 || d.führung == n;
}

// A mass m [t] at x with support forces R1 and R2: its guide lever, its share of the
// crane-wheel loads (pass 1) and the vertical force of this pass.
void masse(const Rahmendaten& d, const Rahmenzustand& z, Schnittkrafttabelle& T, Kranradlasten& K,
           double m, double x, double R1, double R2) {
    if (d.krantyp != Krantyp::einträgerHängekran) {
        // The lever is positive before mid-girder, zero at the centre and negative beyond it, so
        // equal masses placed symmetrically cancel out.
        if (führt(d, z.n)) plus(T, 5, 5, m * (z.S / 2.0 - x));
    } else {
        // The suspension crane takes the lever from the midpoint between its supports, which
        // differs from the girder centre when the overhangs are unequal.
        plus(T, 5, 5, m * ((z.L0 / 2.0 + z.k1) - x));
    }
    // Pass 1 enters both carriages at once, R1 on wheels 1 and 2 and R2 on wheels 3 and 4. Doing
    // the same in pass 2 would count the mass twice in a table kept over both passes.
    if (z.n == 1) {
        plus(K, 1, 0, (1.0 - z.rho) * R1);
        plus(K, 2, 0, z.rho * R1);
        plus(K, 3, 0, (1.0 - z.rho) * R2);
        plus(K, 4, 0, z.rho * R2);
    }
    plus(T, 2, 1, z.n == 1 ? -R1 : -R2);
}

}  // namespace

Rahmenzustand rahmengrundlasten(const Rahmendaten& d, Schnittkrafttabelle& T, Kranradlasten& K) {
    Rahmenzustand z;
    z.B = static_cast<float>(static_cast<double>(elastizitätsmodul) * d.Iykt / 1000.0);
    z.Tg = static_cast<float>(static_cast<double>(schubmodul) * d.itträger / 1000.0);
    // This has to precede every contribution, because most of them add to what the cell already
    // holds. Rows from 13 upwards keep their contents.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r <= 12; ++r) T(c, r) = 0.0f;
    z.S = d.span;
    z.k1 = d.kragarm1;
    z.l = d.radstand;
    z.n = d.kt;
    z.stellung = d.katzstellung == 0 ? d.kt : d.katzstellung;
    z.rho = 0.5f;
    z.c = static_cast<float>(z.l / 2.0);
    // Off centre, c is the distance of the joint from the first wheel and rho = c / l is the share
    // of the second wheel of each carriage. SR = 1000, ylage = 200 and l = 3000 give c = 1200 and
    // rho = 0.4, so wheels 1 and 3 carry 60 % and wheels 2 and 4 carry 40 %.
    if (d.krantyp == Krantyp::einträgerWinkelkatze || d.KtAsymm) {
        z.c = static_cast<float>(static_cast<double>(d.SR) + d.ylage);
        z.rho = static_cast<float>(static_cast<double>(z.c) / z.l);
    }
    z.L0 = static_cast<float>(static_cast<double>(z.S) - z.k1 - d.kragarm2);
    const double S = z.S, k1 = z.k1, L0 = z.L0, l = z.l, rho = z.rho;
    const int n = z.n;

    const double G0 = d.metergewicht * S / 1000.0;
    if (d.krantyp != Krantyp::einträgerHängekran) {
        T(2, 1) = static_cast<float>(d.ktanschluss == 1
                                         ? -d.metergewicht * S / 1000.0 / 2.0
                                         : -d.metergewicht * (S - d.ktrbreite) / 1000.0 / 2.0);
    } else {
        // Each reaction is the weight times the distance of the girder centre S/2 from the other
        // support, over L0. With S = 10000, k1 = 1000 and kragarm2 = 2000, L0 is 7000 and the
        // supports take 3/7 and 4/7 of G0.
        T(2, 1) =
            static_cast<float>(n == 1 ? -G0 * (L0 - S / 2.0 + k1) / L0 : -G0 * (S / 2.0 - k1) / L0);
    }
    if (n == 1) {
        if (d.krantyp != Krantyp::einträgerHängekran) {
            // Both ends carry the same dead load in this branch, so the value of pass 1 also
            // serves wheels 3 and 4.
            plus(K, 1, 0, -T(2, 1) * (1.0 - rho));
            plus(K, 3, 0, -T(2, 1) * (1.0 - rho));
            plus(K, 2, 0, -T(2, 1) * rho);
            plus(K, 4, 0, -T(2, 1) * rho);
        } else {
            plus(K, 1, 0, -T(2, 1) / 2.0);
            plus(K, 2, 0, -T(2, 1) / 2.0);
            // The two reactions can differ here and T(2, 1) holds only that of support 1, so the
            // other one is worked out separately.
            const float rechts = static_cast<float>(G0 * (S / 2.0 - k1) / L0);
            plus(K, 3, 0, rechts / 2.0);
            plus(K, 4, 0, rechts / 2.0);
        }
    }
    // Girder mass [t] times the height of the connection: t·mm like every mass row entry.
    T(4, 5) = static_cast<float>((n == 1 ? -1.0 : 1.0) * T(2, 1) * d.zkopfträger / g);

    const float D = static_cast<float>(d.antriebsmasse * g * d.antriebslage / 1000.0);
    // The assignment must come before the addition, or it would wipe it out. antriebsindex 0 gives
    // 2·D, 1 or 2 gives D, and any other value leaves zero.
    if (d.antriebsindex == 0 || d.antriebsindex == 2) T(3, 1) = D;
    if (d.antriebsindex == 0 || d.antriebsindex == 1) plus(T, 3, 1, D);

    const double hebelhöhe = static_cast<double>(d.zkopfträger) + d.trägerhöhe - d.zträger;
    for (int i = 1; i <= d.anzahlpunktmassen; ++i) {
        const float m = static_cast<float>(d.punktmassen[i][1] / 1000.0);
        const double e = d.punktmassen[i][2];
        const double x = d.punktmassen[i][3];
        const float h = static_cast<float>(hebelhöhe - d.punktmassen[i][4]);
        const double mg = m * g;
        // q is the weight per unit of lever, not a line load: multiplied by the distance to one
        // support it gives the reaction at the other.
        const float q = static_cast<float>(mg / L0);
        const float R1 = static_cast<float>(q * (L0 + k1 - x));
        const float R2 = static_cast<float>(q * (x - k1));
        const auto [R1s, R2s] = geklemmt(z, mg, q, x);
        // On a support the span and the cantilever formulas agree.
        float Mt, Mi;
        // Mt is the difference between the twisting moments at the two supports: an overhanging
        // mass counts with its full weight, one in the span with R1 − R2. Reactions of 6 and 2
        // give the factor q·(L0 − 2·(x − k1)) = 4. Mi is the same with −h/g in place of e, the
        // division by g turning weight into mass.
        if (x < k1) {
            Mt = static_cast<float>(e * mg);
            Mi = static_cast<float>((-h / g) * mg);
        } else if (x > k1 + L0) {
            Mt = static_cast<float>(-e * mg);
            Mi = static_cast<float>((h / g) * mg);
        } else {
            Mt = static_cast<float>(e * q * (L0 - 2.0 * (x - k1)));
            Mi = static_cast<float>((-h / g) * q * (L0 - 2.0 * (x - k1)));
        }
        const float P = static_cast<float>(q * (L0 - 2.0 * (x - k1)));

        masse(d, z, T, K, m, x, R1, R2);
        // rahmenformel3 returns X / l, which radpaar uses directly as a wheel force, while the
        // moment entry needs it multiplied by l. rahmenformel2 below returns X itself, so Xi must
        // not be scaled again.
        const float Xw = static_cast<float>(rahmenformel3(Mt, P, z.l, z.S, z.c, z.B, z.Tg));
        const float X = static_cast<float>(static_cast<double>(Xw) * l);
        if (n == 1) radpaar(K, z, e, R1s, R2s, Xw);
        plus(T, 4, 1, n == 1 ? -e * R1s + X : e * R2s + X);
        const float Xi = static_cast<float>(rahmenformel2(Mi, z.l, z.S, z.B, z.Tg));
        plus(T, 4, 5, n == 1 ? R1s * h / g + Xi : -R2s * h / g + Xi);
    }
    return z;
}

void rahmenverteiltemassen(const Rahmendaten& d, const Rahmenzustand& z, Schnittkrafttabelle& T,
                           Kranradlasten& K) {
    const double k1 = z.k1, L0 = z.L0, l = z.l;
    const int n = z.n;
    const double hebelhöhe = static_cast<double>(d.zkopfträger) + d.trägerhöhe - d.zträger;
    for (int i = 1; i <= d.anzahlvertMassen; ++i) {
        // Converted to t/mm, so that m = (b − a)·w comes out in t with a and b in mm. A mass with
        // a = b contributes nothing.
        const float w = static_cast<float>(d.vertMassen[i][1] / 1000000.0);
        const double e = d.vertMassen[i][2];
        const double a = d.vertMassen[i][3];
        const double b = d.vertMassen[i][4];
        const float m = static_cast<float>((b - a) * w);
        const float xm = static_cast<float>((a + b) / 2.0);
        const float h = static_cast<float>(hebelhöhe - d.vertMassen[i][5]);
        // beta stands in for e in the inertia terms, which is why the cases below pair an e term
        // for row 1 with a beta term for row 5.
        const float beta = static_cast<float>(-h / g);
        const float q = static_cast<float>(m * g / L0);
        const float wg = static_cast<float>(w * g);
        double Mt = 0, Mi = 0;
        double xq = xm;

        const float R1 = static_cast<float>(q * (L0 + k1 - xm));
        const float R2 = static_cast<float>(q * (xm - k1));
        masse(d, z, T, K, m, xm, R1, R2);

        // dd and u are the lengths reaching past support 1 and support 2, s is the start measured
        // from support 1, xi the centre of the stretch from s to support 2 and Rs its weight. For
        // k1 = 1000, L0 = 8000, a = 7000 and b = 10000: u = 1000, s = 6000, xi = 7000, and Rs
        // covers 2000 mm. They have these meanings only in the cases that use them.
        const double dd = b - k1, u = b - L0 - k1, s = a - k1, xi = (s + L0) / 2.0;
        const double Rs = wg * (L0 - s);
        // Adds to My of rows 1 and 5 in the pass named.
        auto pass = [&](int nur, double m41, double m45) {
            if (n == nur) {
                plus(T, 4, 1, m41);
                plus(T, 4, 5, m45);
            }
        };
        // Wholly between the supports, the mass acts like a point mass at its centre xm. One that
        // starts before support 1 and ends exactly on it falls into the next case.
        if (k1 <= a && b <= k1 + L0) {
            Mt = e * q * (L0 - 2.0 * (xm - k1));
            Mi = q * (L0 - 2.0 * (xm - k1)) * beta;
            pass(1, -q * (L0 + k1 - xm) * e, -q * (L0 + k1 - xm) * beta);
            pass(2, q * (xm - k1) * e, q * (xm - k1) * beta);
        } else if (a < k1 && b <= k1) {
            // q·L0 is the full weight. It twists support 1 alone, so pass 2 gets no entry.
            Mt = e * q * L0;
            Mi = beta * q * L0;
            pass(1, -e * q * L0, -beta * q * L0);
        } else if (a < k1 && k1 < b) {
            Mt = wg * (k1 - a) * e;
            Mi = wg * (k1 - a) * beta;
            pass(1, -wg * (k1 - a) * e, -wg * (k1 - a) * beta);
            if (b <= k1 + L0) {
                // The span part has its centre at dd/2, so its reactions differ by (L0 − dd)/L0 of
                // its weight. For dd = 2000 and L0 = 8000 the supports take 7/8 and 1/8, a
                // difference of 6/8.
                Mt += wg * dd * e * (L0 - dd) / L0;
                Mi += wg * dd * beta * (L0 - dd) / L0;
                // The span part reaches d from support 1; its centre lies at d/2.
                pass(1, -wg * dd * e * (L0 - dd / 2.0) / L0,
                     -wg * dd * beta * (L0 - dd / 2.0) / L0);
                pass(2, wg * dd * e * (dd / 2.0) / L0, wg * dd * beta * (dd / 2.0) / L0);
            } else {
                Mt -= wg * u * e;
                Mi -= wg * u * beta;
                pass(2, wg * dd * e * (b / 2.0) / L0, wg * dd * beta * (b / 2.0) / L0);
            }
        } else if (k1 <= a && a < k1 + L0 && b > k1 + L0) {
            Mt = -wg * u * e;
            Mi = -wg * u * beta;
            pass(2, wg * u * e, wg * u * beta);
            Mt += (L0 - 2.0 * (L0 - xi)) * e * Rs / L0;
            Mi += beta * Rs * (L0 - 2.0 * (L0 - s / 2.0)) / L0;
            pass(1, -e * Rs * (L0 - xi) / L0, -beta * Rs * (L0 - xi) / L0);
            pass(2, e * Rs * xi / L0, beta * Rs * xi / L0);
            xq = xi;
        } else {
            Mt = -e * q * L0;
            Mi = -beta * q * L0;
            pass(2, e * q * L0, beta * q * L0);
        }

        const float P = static_cast<float>(q * (L0 - 2.0 * (xq - k1)));
        const float Xw =
            static_cast<float>(rahmenformel3(static_cast<float>(Mt), P, z.l, z.S, z.c, z.B, z.Tg));
        const float Xi =
            static_cast<float>(rahmenformel3(static_cast<float>(Mi), P, z.l, z.S, z.c, z.B, z.Tg));
        if (n == 1) {
            const auto [R1s, R2s] = geklemmt(z, m * g, q, xq);
            radpaar(K, z, e, R1s, R2s, Xw);
        }
        // The cases above entered only the direct twist; the redundant moment is added here,
        // brought from X / l back to X.
        plus(T, 4, 1, Xw * l);
        plus(T, 4, 5, Xi * l);
    }
}

float rahmenkatzen(const Rahmendaten& d, Rahmenzustand& z, Schnittkrafttabelle& T,
                   Kranradlasten& K) {
    const double S = z.S, k1 = z.k1, L0 = z.L0, l = z.l, rho = z.rho;
    const int n = z.n;
    const bool winkel = d.krantyp == Krantyp::einträgerWinkelkatze;
    // Each listed wheel load counts twice except for the angle trolley. The literal factors 2.0 in
    // führungshebel and in the suspension-crane terms repeat this doubling and must change
    // together with f.
    const double f = winkel ? 1.0 : 2.0;
    const double kopf = static_cast<double>(d.zkopfträger) - d.zträger;
    const int p = z.stellung;
    // With katzstellung 0, pass 1 fills rows 1 and 2 and pass 2 rows 3 and 4, which keeps the two
    // trolley positions apart. The hoist load goes into the row after this one.
    const int zeile = p == 1 ? 1 : 3;  // crane-wheel row of the trolleys' own weight

    // Wheel loads of one trolley wheel and, for the angle trolley, the girder's twist.
    auto kranräder = [&](double uu, double x, double H, int kzeile, int tzeile) {
        const double dn = n == 1 ? S - x : x;  // lever of the near end
        const double fern = S - x;
        if (n == 1) {
            plus(K, 1, kzeile, uu * dn * (1.0 - rho));
            plus(K, 2, kzeile, uu * dn * rho);
        } else {
            plus(K, 1, kzeile, uu * fern * (1.0 - rho));
            plus(K, 2, kzeile, uu * fern * rho);
        }
        plus(K, 3, kzeile, uu * x * (1.0 - rho));
        plus(K, 4, kzeile, uu * x * rho);
        if (!winkel) return;
        const float P = static_cast<float>(n == 1 ? (dn - x) * uu : uu * (fern - x));
        const float Mt = static_cast<float>(P * static_cast<double>(d.ylage) +
                                            H * (n == 1 ? dn - x : fern - x) / S);
        const float Xw = static_cast<float>(rahmenformel3(Mt, P, z.l, z.S, z.c, z.B, z.Tg));
        // f is 1 here, so uu·S is the wheel load and V the whole twisting moment of the wheel: Q =
        // 20, ylage = 300 and H = 1000 give 7000. The lever ratio shares it between the carriages,
        // and the opposite signs below leave each carriage's total load unchanged.
        const float V = static_cast<float>(uu * d.ylage * S + H);
        const double hebel = n == 1 ? dn : fern;
        plus(K, 1, kzeile, V * hebel / S / l - Xw);
        plus(K, 2, kzeile, -V * hebel / S / l + Xw);
        plus(K, 3, kzeile, V * x / S / l + Xw);
        plus(K, 4, kzeile, -V * x / S / l - Xw);
        plus(T, 4, tzeile, (n == 1 ? V * dn / S : -V * x / S) - Xw * l);
    };
    // Guide lever of a trolley or hoist-load wheel.
    auto führungshebel = [&](int r, double Q, double x) {
        if (d.krantyp == Krantyp::einträgerUntergurtkatze && führt(d, n))
            plus(T, 5, r, Q * (S / 2.0 - x) * 2.0 / g);
        else if (d.krantyp == Krantyp::einträgerWinkelkatze && führt(d, n))
            plus(T, 5, r, Q * (S / 2.0 - x) / g);
        else if (d.krantyp == Krantyp::einträgerHängekran)
            plus(T, 5, r, Q * ((L0 / 2.0 + k1) - x) * 2.0 / g);
    };
    // Inertia term of the suspension crane with the position clamped into the span.
    auto hängehebel = [&](double x) {
        return n == 1 ? L0 + k1 - (x < k1 ? k1 : x) : (x > k1 + L0 ? k1 + L0 : x) - k1;
    };
    auto trägheit = [&](int r, float Mi, float spannweite) {
        // The force term is 0 because only a moment is passed in. The result is X / l and is
        // multiplied by l again below.
        const double Xw = rahmenformel3(Mi, 0, z.l, spannweite, z.c, z.B, z.Tg);
        const float Xf = static_cast<float>(Xw);
        plus(T, 4, r, n == 1 ? Mi - Xf * l : -Mi + Xf * l);
    };

    for (int i = 0; i < d.anzahlkatzen; ++i) {
        for (int j = 1; j <= 2; ++j) {
            const double x = d.radort[i][p][j];
            const double Q = d.katzradlast[i][p][j];
            const double H = d.katzradmoment[i][p][j];
            // Entries j and j + 2 belong to the same wheel position x: the first is the trolley's
            // own load, the second the hoist load.
            const double Q2 = d.katzradlast[i][p][j + 2];
            const double H2 = d.katzradmoment[i][p][j + 2];
            const double dn = n == 1 ? S - x : x;
            double h1 = kopf - d.katzl7[i];
            double h2 = kopf - d.katzl8[i];
            if (winkel) {
                h1 += d.trägerhöhe;
                h2 += d.trägerhöhe;
            }

            führungshebel(5, Q, x);
            const float u = static_cast<float>(f * Q / S);
            kranräder(u, x, H, zeile, 1);
            plus(T, 2, 1, -u * dn);
            // kN divided by g gives t, and the factor 1000 gives kg. The sum over both wheel
            // positions feeds the buffer energy after the loop.
            z.katzmassen[i] = static_cast<float>(z.katzmassen[i] + f * Q / g * 1000.0);
            if (d.krantyp != Krantyp::einträgerHängekran) {
                const float v = static_cast<float>(f * Q * dn / L0);
                trägheit(5, static_cast<float>(v * h1 / g), z.S);
            } else {
                const float v = static_cast<float>(Q * h1 / L0 / g * 2.0);
                trägheit(5, static_cast<float>(v * hängehebel(x)), z.S);
            }

            // Trolley weights share rows 1 and 5 with the girder, whereas each hoist load has its
            // own pair of rows: trolley i = 1 uses row 3 for weight and row 7 for inertia.
            const int r = i + 2, r2 = i + 6;
            z.lastmassen[i] = static_cast<float>(z.lastmassen[i] + f * Q2 / g * 1000.0);
            führungshebel(r2, Q2, x);
            const float u2 = static_cast<float>(f * Q2 / S);
            kranräder(u2, x, H2, zeile + 1, r);
            if (d.krantyp != Krantyp::einträgerHängekran)
                plus(T, 2, r, -u2 * dn);
            else
                plus(T, 2, r,
                     -(n == 1 ? Q2 * (L0 - (x - k1)) / L0 * 2.0 : Q2 * (x - k1) / L0 * 2.0));
            if (d.krantyp != Krantyp::einträgerHängekran) {
                const float vL = static_cast<float>(f * Q2 * dn / (S / 2.0));
                trägheit(r2, static_cast<float>(vL * h2 / g), z.S);
            } else {
                const float hK = static_cast<float>(kopf - d.katzl7[i]);
                const float vL = static_cast<float>(Q2 * hK / L0 / g * 2.0);
                trägheit(r2, static_cast<float>(vL * hängehebel(x)), z.L0);
            }
        }
    }

    const float vi = static_cast<float>(static_cast<double>(d.vmaxka) * d.vpuffer / 6000.0);
    const float e1 = static_cast<float>(0.5 * vi * static_cast<double>(vi));
    float E = 0;
    // Entries without a trolley are still zero, so summing all three is correct for any number of
    // trolleys.
    for (int k = 0; k < 3; ++k)
        E = static_cast<float>(E + static_cast<double>(e1) * z.katzmassen[k]);
    // Hoist loads add to the impact energy only when starreführung is 1.
    if (d.starreführung == 1)
        for (int k = 0; k < 3; ++k)
            E = static_cast<float>(E + static_cast<double>(e1) * z.lastmassen[k]);
    const double exponent = 1.0 / d.schika - 1.0;
    // The buffer force follows F = C·s^(1/schika − 1). C is fixed so that F reaches fpumaxka at
    // the stroke umaxka, so both must be positive.
    const float C = static_cast<float>(d.fpumaxka * 1000.0 / std::pow(d.umaxka / 1000.0, exponent));
    // The work done over the stroke is C·schika·s^(1/schika); setting it equal to E and solving
    // for s gives this line. With schika = 0.5 the buffer is a linear spring and s = √(2E/C).
    float pufferweg =
        static_cast<float>(std::pow((E / static_cast<double>(d.schika)) / C, d.schika));
    // This needs the stroke in metres, so the conversion to mm has to follow it.
    T(1, 10) = static_cast<float>(-C * std::pow(static_cast<double>(pufferweg), exponent) / 1000.0);
    pufferweg = static_cast<float>(1000.0 * pufferweg);

    double M = d.gesamtmasse - 2.0 * d.antriebsmasse;
    M = static_cast<float>(M);
    if (d.antriebsindex == 0) M = static_cast<float>(M - 2.0 * d.antriebsmasse);
    M = static_cast<float>(M - 2.0 * d.ktfläche * l * 7.85 / 1000000.0);
    // The divisor halves the mass between the two end carriages and turns kg into t: 8000 kg
    // become 4 t.
    T(0, 5) = static_cast<float>(M / 2000.0);
    for (int i = 0; i < d.anzahlkatzen; ++i)
        T(0, i + 6) = static_cast<float>(z.lastmassen[i] / 2000.0);
    // Added in pass 1 only, so that two passes into the same table enter it once.
    if (d.krantyp == Krantyp::einträgerHängekran && n == 1)
        for (int k = 1; k <= 4; ++k) plus(K, k, 0, d.radlastzusatz[k]);
    return pufferweg;
}

void rahmenrechnen(const Rahmendaten& d, Schnittkrafttabelle& rahmenlasten, float& pufferweg,
                   Kranradlasten& kranradlast) {
    // Each call builds a new z, so the trolley masses start from zero. This step must run first
    // because it clears the load table.
    Rahmenzustand z = rahmengrundlasten(d, rahmenlasten, kranradlast);
    rahmenverteiltemassen(d, z, rahmenlasten, kranradlast);
    pufferweg = rahmenkatzen(d, z, rahmenlasten, kranradlast);
}

}  // namespace torvel::solo
