/*
 * Closed formulas for the section values of three bar shapes: areas, shear areas, torsion constant
 * and second moments about both axes. The box refuses impossible dimensions, while the profile and
 * the plate compute directly from what they are given.
 */
#include "duo/compute/stabquerschnitt/Stabquerschnitt.h"

#include <algorithm>
#include <cmath>

namespace torvel::duo {

namespace {

// Torsion factor of a thin rectangle with side ratio x.
double k(double x) { return 1 - 0.63 / x + 0.052 / (x * x); }

double hoch3(double x) { return x * x * x; }

}  // namespace

std::optional<Querschnittswerte> kastenquerschnitt(double ts, double tg, double H, double B) {
    // Written as a negated conjunction so that NaN is refused too.
    if (!(ts > 0 && tg > 0 && H > 2 * tg && B > 2 * ts)) return std::nullopt;
    Querschnittswerte q;
    q.A = 2 * ts * (H - 2 * tg) + 2 * tg * B;
    q.AY = 10.0 / 6.0 * tg * B;
    q.AZ = 10.0 / 6.0 * ts * H;
    const double fläche = (B - ts) * (H - tg);
    // Bredt's formula, 4 A² over the sum of length by thickness; the walls come in equal pairs,
    // which leaves the factor 2.
    q.IT = 2 * fläche * fläche / ((H - tg) / ts + (B - ts) / tg);
    q.IY = 2 * B * hoch3(tg) / 12 + 2 * ts * hoch3(H - 2 * tg) / 12 +
           2 * tg * B * std::pow((H - tg) / 2, 2);
    q.IZ = 2 * (H - 2 * tg) * hoch3(ts) / 12 + 2 * tg * hoch3(B) / 12 +
           2 * ts * (H - 2 * tg) * std::pow((B - ts) / 2, 2);
    // Catches overflow from very large dimensions.
    if (!(std::isfinite(q.IT) && std::isfinite(q.IY) && std::isfinite(q.IZ))) return std::nullopt;
    return q;
}

Querschnittswerte walzprofilquerschnitt(double h, double b, double tw, double tf, double r) {
    Querschnittswerte q;
    // The last term is the four root fillets, (4 - pi) r².
    q.A = (h - 2 * tf) * tw + 2 * tf * b + 0.858408 * r * r;
    q.AY = 10.0 / 6.0 * tf * b;
    q.AZ = h * tw;
    // Two flanges at one third each, then the web.
    q.IT = 2.0 / 3.0 * b * hoch3(tf) * k(b / tf) +
           1.0 / 3.0 * (h - 2 * tf) * hoch3(tw) * k((h - 2 * tf) / tw);
    q.IY = 2 * b * hoch3(tf) / 12 + tw * hoch3(h - 2 * tf) / 12 +
           2 * tf * b * std::pow((h - tf) / 2, 2);
    q.IZ = (h - 2 * tf) * hoch3(tw) / 12 + 2 * tf * hoch3(b) / 12;
    return q;
}

Querschnittswerte blechquerschnitt(double BP, double TP) {
    Querschnittswerte q;
    q.A = BP * TP;
    q.AY = q.AZ = 5.0 / 6.0 * BP * TP;
    // The torsion formula holds for the longer side b and the shorter side c.
    const double b = std::max(BP, TP), c = std::min(BP, TP);
    // k is meant for ratios from 1 up; at b / c = 10 it gives about 0.94.
    q.IT = 1.0 / 3.0 * b * hoch3(c) * k(b / c);
    q.IY = BP * hoch3(TP) / 12;
    q.IZ = TP * hoch3(BP) / 12;
    return q;
}

}  // namespace torvel::duo
