#include "statics/Steifenpruefung.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace torvel::statics {

Steifenquerschnitt steifenquerschnitt(float L1, float L2, float t) {
    Steifenquerschnitt s;
    s.A = (double{L1} + L2) * t;
    if (s.A > 0) s.e = double{L1} * t * (L1 / 2.0 + L2) / s.A;
    // The standing leg and the outer leg at distance L1, each about the plate surface.
    s.Ist = double{t} * L1 * L1 * L1 / 3 + double{L2} * t * L1 * L1 + double{L2} * t * t * t / 12;
    return s;
}

double gammasternflansch(double α, double δ, double ψ) {
    if (ψ > 1) ψ = 1 / ψ;
    const double m = 8 * (1 + 2 * δ) - 1;
    const float α0 = static_cast<float>(std::sqrt(m));
    const double k = α0 >= α ? α * α / 2 * (16 * (1 + 2 * δ) - 2) - std::pow(α, 4) / 2 : m * m / 2;
    return (k + (1 + 2 * δ) / 2) * (0.47 * ψ + 0.53);
}

double gammasternsteg(double α, double δ, float p) {
    const float a = static_cast<float>(α);
    if (p < 62) return 1.3;
    if (p <= 76) {
        if (a <= 0.5f) return 18.4 * δ + 2.4;
        return std::min((92 * δ + 12) * (α - 0.3), 200 * δ + 16);
    }
    if (a < 0.5f) return 18.4 * δ + 2.4;
    if (α <= 1) return (112.6 * δ + 21.3) * (α - 0.1);
    return std::min((168.9 * δ + 32) * (α - 0.4), 200 * δ + 50);
}

double erforderlichessteifenmoment(double γ, double b, double t) {
    return 0.092 * γ * b * t * t * t;
}

Steifenergebnis steifenbefund(const Steifenquerschnitt& st, double b, double t, double γ) {
    const double erforderlich = erforderlichessteifenmoment(γ, b, t);
    if (!(b > 0 && t > 0) || !std::isfinite(erforderlich) || !std::isfinite(st.Ist))
        return std::optional<double>{};
    if (static_cast<float>(erforderlich) > static_cast<float>(st.Ist))
        return std::optional<double>{st.Ist / erforderlich};
    return std::nullopt;
}

Steifenergebnis stegsteifenbefund(const std::array<float, 5>& s, float h, float t, float a) {
    const Steifenquerschnitt st = steifenquerschnitt(s[2], s[3], s[4]);
    const double α = double{a} / h, δ = st.A / (double{h} * t);
    return steifenbefund(st, h, t, gammasternsteg(α, δ, s[1]));
}

Steifenergebnis flanschsteifenbefund(const std::array<float, 5>& s, float b, float t, float a,
                                     double ψ) {
    const Steifenquerschnitt st = steifenquerschnitt(s[2], s[3], s[4]);
    const double α = double{a} / b, δ = st.A / (double{b} * t);
    return steifenbefund(st, b, t, gammasternflansch(α, δ, ψ));
}

bool einträgersteifenentfallen(int16_t qtyp) {
    return (qtyp > 120 && qtyp < 200) || qtyp == 1 || qtyp == 11 || qtyp == 51 || qtyp == 102 ||
           qtyp == 110 || qtyp == 111 || qtyp == 211 || qtyp == 221;
}

Steifenmängel einträgersteifenmängel(int16_t qtyp, core::Krantyp krantyp, const Steifendaten& d,
                                     double ψ) {
    constexpr double grad = 0.0174533;
    Steifenmängel m;
    if (einträgersteifenentfallen(qtyp) || d.anzahl < 1) return m;
    const auto melde = [&m](Steifenort ort, const Steifenergebnis& f) {
        if (f) m.liste[static_cast<std::size_t>(m.anzahl++)] = {ort, *f};
    };
    const auto& letzte = d.steifen[static_cast<std::size_t>(d.anzahl - 1)];
    if (letzte[0] == 5) {
        const auto b =
            static_cast<float>(d.schottbreite + 2.0 * d.steghöhe * std::sin(d.stegwinkel * grad));
        melde(Steifenort::obergurt,
              flanschsteifenbefund(letzte, b, d.ogurtdicke, d.schottabstand, ψ));
    }
    if (d.steifen[0][0] == 1)
        melde(Steifenort::steg,
              stegsteifenbefund(d.steifen[0], d.steghöhe, d.stegdicke, d.schottabstand));
    if (krantyp == core::Krantyp::einträgerWinkelkatze && d.stegdicke != d.steg2dicke &&
        d.anzahl > 1 && d.steifen[1][0] == 2)
        melde(Steifenort::steg2,
              stegsteifenbefund(d.steifen[1], d.steghöhe, d.steg2dicke, d.schottabstand));
    return m;
}

}  // namespace torvel::statics
