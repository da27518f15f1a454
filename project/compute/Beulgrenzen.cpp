#include "project/compute/Beulgrenzen.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "statics/Beulwerte.h"

namespace torvel::project {

namespace {

// Ideal buckling stress; a panel of no width cannot buckle (infinitely stiff).
float idealspannung(float t, float b) {
    if (b <= 0) return INFINITY;
    const double v = static_cast<double>(t) / b;
    return static_cast<float>(190000.0 * v * v);
}

// Slenderness sqrt(fy / k / σe · faktor) in single precision; without a plate (σe = 0) the
// panel carries nothing: λ is infinite and κ 0.
float schlankheit(float fy, float k, float sigmae, double faktor = 1.0) {
    if (std::isinf(sigmae)) return 0;
    if (sigmae <= 0 || k <= 0) return INFINITY;
    return static_cast<float>(std::sqrt(faktor * (static_cast<double>(fy) / k / sigmae)));
}

Beulgrenze grenze(float fy, float lambda) {
    Beulgrenze g;
    g.kappa = static_cast<float>(beulabminderung(lambda));
    g.R = static_cast<float>(statics::beulgrenze<double>(fy, g.kappa));
    return g;
}

}  // namespace

float beulbeiwertinnen(float psi) {
    if (psi == 1) return 4;
    if (psi > 0) return static_cast<float>(8.2 / (psi + 1.05));
    if (psi > -1)
        return static_cast<float>(7.81 - 6.29 * psi + 9.78 * psi * static_cast<double>(psi));
    return static_cast<float>(5.98 * (1.0 - psi) * (1.0 - psi));
}

float beulbeiwertkragplatte(float psi) {
    return static_cast<float>(0.57 - 0.21 * psi + 0.07 * psi * static_cast<double>(psi));
}

double beulabminderung(float lambda) { return statics::beulabminderung<double>(lambda); }

Beulgrenze beulwertberechnen(float fy, float b, float t, float sigma1, float sigma2,
                             const Beulvariante& v, float kappa) {
    if (sigma1 == 0 && v.grenzenullohnerandspannung) return {0, kappa};
    float psi = statics::randverhältnis<double>(sigma1, sigma2);
    if (psi > 1) psi = 1;
    return grenze(fy, schlankheit(fy, beulbeiwertinnen(psi), idealspannung(t, b)));
}

Kragplattengrenze kragplattengrenze(float fy, float b, float t, float sigma1, float sigma2,
                                    const Beulvariante& v) {
    Kragplattengrenze g;
    g.programmierfehler = v.kragplattenmeldung && sigma1 > sigma2;
    // A free edge without stress leaves no ratio: taken as uniform stress.
    float psi = statics::randverhältnis<double>(sigma1, sigma2);
    if (!v.kragplattenmeldung && psi > 1) psi = 1;
    g.R = grenze(fy, schlankheit(fy, beulbeiwertkragplatte(psi), idealspannung(t, b))).R;
    return g;
}

Querbeulwert beulbeiwertquer(float a, float b, float c) {
    const float alpha = b == 0 ? INFINITY : static_cast<float>(static_cast<double>(a) / b);
    if (!(alpha >= 0.5f)) return {12, true};
    return {statics::beulbeiwertquer<double>(alpha, static_cast<float>(2.0 * c / a)), false};
}

Querbeulgrenze querbeulgrenze(float fy, float b, float t, float sigma1, float sigma2, float c,
                              float a) {
    const float sigmae = idealspannung(t, b);
    const Querbeulwert k = beulbeiwertquer(a, b, c);
    // The yield strength scaled by load length over panel length; no panel length, no check.
    const float lambda =
        a <= 0 ? INFINITY : schlankheit(fy, k.k, sigmae, static_cast<double>(c) / a);
    Querbeulgrenze g;
    static_cast<Beulgrenze&>(g) = grenze(fy, lambda);
    g.seitenverhältnisklein = k.seitenverhältnisklein;
    g.programmierfehler = sigma1 > sigma2;
    return g;
}

double beulinteraktion(float sx, const Beulgrenze& x, float sy, const Beulgrenze& y) {
    const auto anteil = [](double s, double R, double e) {
        if (s == 0) return 0.0;
        return R > 0 ? std::pow(s / R, e) : static_cast<double>(INFINITY);
    };
    const double ax = std::abs(static_cast<double>(sx)), ay = std::abs(static_cast<double>(sy));
    const double kx = x.kappa, ky = y.kappa;
    return anteil(ax, x.R, std::pow(kx, 4) + 1) + anteil(ay, y.R, std::pow(ky, 4) + 1) +
           anteil(ax * ay, static_cast<double>(x.R) * y.R, 1);
}

float spannungspunkt(std::span<const float> sigma, int16_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= sigma.size())
        throw std::out_of_range("Spannungspunkt " + std::to_string(i));
    return sigma[static_cast<std::size_t>(i)];
}

Beulzeile beulzeile(int16_t von, int16_t bis, std::span<const float> sigma, float R,
                    const Beulvariante& v) {
    Beulzeile z{von, bis, 0, R, !(R == 0 && v.grenzenullohnerandspannung), false};
    if (!z.gedruckt) return z;
    z.wert = spannungspunkt(sigma, bis);
    z.versagt = !(std::abs(z.wert) <= R);
    return z;
}

Iprofilbeulergebnis iprofilbeulen(const Iprofilbeulen& p, std::span<const float> sigma,
                                  const Beulvariante& v) {
    const auto s = [&](int16_t i) { return spannungspunkt(sigma, i); };
    int16_t von = 3, bis = 4;
    if (p.art == 0 && s(4) > s(6)) bis = 6;
    // Both free edges of the flange at point 3 in tension: the flange at point 2.
    if (p.art == 1 || (s(6) > 0 && s(4) > 0)) {
        von = 2;
        bis = s(1) > s(5) ? 5 : 1;
    }
    Iprofilbeulergebnis e;
    const float c = (p.gurtbreite - p.stegdicke) / 2;
    const Kragplattengrenze krag = kragplattengrenze(p.fygurt, c, p.gurtdicke, s(bis), s(von), v);
    e.programmierfehler = krag.programmierfehler;
    e.gurt = beulzeile(von, bis, sigma, krag.R, v);
    e.steg = beulzeile(2, 3, sigma,
                       beulwertberechnen(p.fysteg, p.steghöhe, p.stegdicke, s(3), s(2), v).R, v);
    e.versagt = e.gurt.versagt || e.steg.versagt;
    return e;
}

}  // namespace torvel::project
