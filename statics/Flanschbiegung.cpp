#include "statics/Flanschbiegung.h"

#include <cmath>

namespace torvel::project {

namespace {

// Coefficients of the rolled flanges, as published for parallel and tapered flanges.
void hprofilbeiwerte(double μ, bool geneigt, float c[5]) {
    using std::exp;
    if (!geneigt) {
        c[0] = static_cast<float>(0.05 - 0.58 * μ + 0.148 * exp(3.015 * μ));
        c[1] = static_cast<float>(-2.11 + 1.977 * μ + 0.0076 * exp(6.53 * μ));
        c[2] = static_cast<float>(2.23 - 1.49 * μ + 1.39 * exp(-18.33 * μ));
        c[3] = static_cast<float>(10.108 - 7.408 * μ - 10.108 * exp(-1.364 * μ));
        c[4] = static_cast<float>(0.73 - 1.58 * μ + 2.91 * exp(-6.0 * μ));
    } else {
        c[0] = static_cast<float>(-0.981 - 1.479 * μ + 1.12 * exp(1.322 * μ));
        c[1] = static_cast<float>(-1.096 + 1.095 * μ + 0.192 * exp(-6.0 * μ));
        c[2] = static_cast<float>(1.81 - 1.15 * μ + 1.06 * exp(-7.7 * μ));
        c[3] = static_cast<float>(3.965 - 4.835 * μ - 3.965 * exp(-2.675 * μ));
        c[4] = static_cast<float>(1.99 - 2.81 * μ + 0.84 * exp(-4.69 * μ));
    }
}

bool endlich(const Flanschspannungen& f) {
    for (float v : {f.sigmax0, f.sigmay0, f.sigmax1, f.sigmay1, f.sigmax2, f.sigmaz3})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

bool gewalzterflansch(core::Querschnittscode qtyp) {
    return core::walzträgercode(qtyp, false) || core::gewalzterSteg(qtyp);
}

namespace {

std::optional<Flanschspannungen> rechnen(bool hprofil, const Flanschgeometrie& g,
                                         std::vector<int16_t>* meldungen) {
    if (g.t <= 0) return std::nullopt;
    const float k = 1000 / (g.t * g.t);
    float c[5];
    Flanschspannungen f;
    if (hprofil) {
        if (g.b <= g.s) return std::nullopt;
        hprofilbeiwerte(2.0 * g.n / (double{g.b} - g.s), g.flanschneigung != 0, c);
    } else {
        double b = g.b;
        double überstand = (b - g.a) / 2;
        if (g.profilbreite > 0) {
            überstand = static_cast<float>(b - g.a - g.s / 2.0 + g.profilbreite / 2.0);
            b = static_cast<float>(2 * überstand + g.a + g.s);
        }
        const float üb = static_cast<float>(überstand);
        if (g.s <= 0 || üb <= g.s || üb <= g.n) return std::nullopt;
        float μ = static_cast<float>(g.n / (double{üb} - g.s));
        const float ν = g.s / g.t;
        if (meldungen) {
            if (μ < 0.1f) meldungen->push_back(210);
            if (16 * üb <= static_cast<float>(b)) meldungen->push_back(211);
            if (!(ν > 0.15f && ν < 0.8f)) meldungen->push_back(212);
        }
        if (μ < 0.1f) μ = 0.1f;
        using std::pow;
        c[4] = static_cast<float>(2.7 / pow(2.0 * μ + 0.5, pow(double{ν}, 0.333)) - 0.95 +
                                  (1.2 * pow(μ - 0.1, 0.25) - 0.76) * pow(0.2 / ν, 4));
        c[2] = static_cast<float>(2.23 - 1.49 * μ + 2 * (1 + 1.5 * ν) * std::exp(-18.33 * μ) +
                                  0.4 * pow(double{ν}, 2.5));
        c[3] = static_cast<float>(
            (0.3 * μ + 0.4 * std::sin(0.4 * ν * ν + 3.4 * μ)) * (1 + 2.0 * ν) + 0.33 * (ν - 1.0));
        c[0] =
            static_cast<float>(0.194 * μ * μ + 0.48 * μ + 0.123 - 0.5 * std::atan(5.0 * ν - 1.375));
        c[1] = static_cast<float>(-1.3067 - 1.45 * ν + 0.5833 * ν * ν + 1.933 * μ);
        const double basis = 0.125 * b / überstand - 0.25;
        if (basis < 0) return std::nullopt;
        const double G = 1.8 * ν * ν + 0.4;
        const double D = (0.0212 * ν * ν * ν + 0.01) * pow(basis, 0.125);
        const double E =
            2 + 1.5 * std::sin((0.35 - ν) * 4.712388) + 0.45 * std::sin((ν - 0.5) * 12.566368);
        const double F = E / (1 + 0.0004536 * pow(double{g.l} / g.s, 3)) + 1;
        const double hebel = double{üb} - g.n;
        f.sigmaz3 = static_cast<float>(
            1000 * (G / (g.s * (hebel + g.t)) +
                    6 * D * F * hebel / ((1 + pow(2.0 * ν, -3)) * pow(double{g.s}, 3))));
    }
    f.sigmax0 = k * c[0];
    f.sigmay0 = k * c[1];
    f.sigmax1 = k * c[2];
    f.sigmay1 = k * c[3];
    f.sigmax2 = k * c[4];
    if (!endlich(f)) return std::nullopt;
    return f;
}

}  // namespace

std::optional<Flanschspannungen> flanschbiegungrechnen(bool hprofil, const Flanschgeometrie& g,
                                                       std::vector<int16_t>& meldungen) {
    return rechnen(hprofil, g, &meldungen);
}

std::optional<Flanschspannungen> flanschbiegungrechnen(bool hprofil, const Flanschgeometrie& g) {
    return rechnen(hprofil, g, nullptr);
}

}  // namespace torvel::project
