/*
 * Works out trolley wheel loads, mid-span deflections, buffer values and weld fatigue limits in
 * free functions that share no state and can be called in any order. The trolley loads are added
 * onto the Lasttabelle the caller passes, through feld's 1-based indices; the other results are
 * returned. Buffer values and fatigue limits can fail and then give nullopt. The influence, buffer
 * and fatigue formulas sit in the project functions, while the case choices, the searches for a
 * largest value and the unit conversions are made here.
 */
#include "solo/compute/statik/Auftragsrechnung.h"

#include <algorithm>
#include <cmath>

#include "project/compute/Durchbiegung.h"
#include "project/compute/Ermuedungsfestigkeit.h"
#include "project/compute/Puffermodell.h"

namespace torvel::solo {

using core::Krantyp;

namespace {
// As a factor it turns kilograms into newtons in the deflections, as a divisor kilonewtons into
// tonnes in the wheel-load moments.
constexpr float g = 9.81f;
}  // namespace

// A wheel at or left of x enters through the right support's reaction, one right of x through the
// left support's: component 4 is reaction times distance to that support, component 2 the signed
// reaction. The terms accumulate, so the table must hold its starting values and a second call
// would count the wheels twice. Li must not be 0. Trolleys after the third are ignored.
void katzräderauflasten(const std::vector<Radstellung>& katzen, float x, float Li, float L,
                        Lasttabelle& t, core::Krantyp krantyp) {
    const bool winkel = krantyp == Krantyp::einträgerWinkelkatze;
    const float k2 = winkel ? 1 : 2;  // one wheel load stands for the axle's pair of wheels
    for (std::size_t i = 0; i < katzen.size() && i < 3; ++i) {
        const Radstellung& k = katzen[i];
        const int last = static_cast<int>(i) + 2, hlast = static_cast<int>(i) + 6;
        for (std::size_t w = 0; w < 2; ++w) {
            const float p = k.p[w], W = k.g[w], Hl = k.g[w + 2];
            if (p <= x) {
                // With p 4, Li 10, W 3 and k2 2, R is 2.4; at x 5 component 4 falls by 5 · 2.4 =
                // 12 and component 2 by 2.4.
                const float R = p * W * k2 / Li, Rh = p * Hl * k2 / Li;
                feld(t, 1, 4) -= (Li - x) * R;
                feld(t, 1, 2) -= R;
                feld(t, last, 4) -= (Li - x) * Rh;
                feld(t, last, 2) -= Rh;
                if (winkel) {
                    feld(t, 1, 3) -= p * k.h[w] / Li;
                    feld(t, 5, 3) += R * k.L7;
                    feld(t, 5, 7) += R;
                    feld(t, last, 3) -= p * k.h[w + 2] / Li;
                    feld(t, hlast, 3) += Rh * k.L9;
                    feld(t, hlast, 7) += Rh;
                    continue;
                }
                const float R1 = p * W / L * 2, R2 = p * Hl / L * 2;
                feld(t, 5, 3) += R1 * k.L7;
                feld(t, 5, 7) += R1;
                feld(t, hlast, 3) += R2 * k.L8;
                feld(t, hlast, 7) += R2;
            } else {
                const float R = (Li - p) * W * k2 / Li, Rh = (Li - p) * Hl * k2 / Li;
                feld(t, 1, 4) -= x * R;
                feld(t, 1, 2) += R;
                feld(t, last, 4) -= x * Rh;
                feld(t, last, 2) += Rh;
                if (winkel) {
                    feld(t, 1, 3) += (Li - p) * k.h[w] / Li;
                    feld(t, 5, 3) += R * k.L7;
                    feld(t, 5, 7) += (L - p) * W / Li;
                    feld(t, last, 3) += (Li - p) * k.h[w + 2] / Li;
                    feld(t, hlast, 3) += Rh * k.L9;
                    feld(t, hlast, 7) += (L - p) * Hl / Li;
                    continue;
                }
                const float R1 = (L - p) * W / L * 2, R2 = (L - p) * Hl / L * 2;
                feld(t, 5, 3) -= R1 * k.L7;
                feld(t, 5, 7) -= R1;
                feld(t, hlast, 3) -= R2 * k.L8;
                feld(t, hlast, 7) -= R2;
            }
        }
    }
}

// g[w] is the wheel's own load, g[w + 2] and g[w + 4] its hoist loads. Own load 5, hoist load 20
// and φ 1.2 give 24 + 5.5 = 29.5, or 12 + 5.5 = 17.5 when L10 is not 0. An empty list gives 0.
float größtedynamischeradlast(const std::vector<Radlasten>& katzen, float risiko) {
    float größte = 0;
    for (const Radlasten& k : katzen) {
        const float q = k.L10 != 0 ? 0.5f : 1.0f;
        for (std::size_t w = 0; w < 2; ++w) {
            const float G = 1.1f * k.g[w];
            for (std::size_t haken : {w + 2, w + 4}) {
                größte = std::max(größte, q * k.phi * k.g[haken] + G);
            }
        }
    }
    return größte * risiko;
}

Radlastpaar größtesradlastpaar(const std::vector<Radstellung>& katzen,
                               const std::vector<float>& L10, float risiko) {
    Radlastpaar best;
    for (std::size_t i = 0; i < katzen.size(); ++i) {
        const Radstellung& k = katzen[i];
        // A trolley without an entry in L10 is not halved. The own load is halved together with
        // the hoist load, unlike in größtedynamischeradlast.
        const float halb = i < L10.size() && L10[i] > 0 ? 0.5f : 1.0f;
        for (std::size_t j = 0; j < 2; ++j) {
            for (std::size_t haken : {j + 2, j + 4}) {
                const float Wo = k.g[j] * halb, Wh = k.g[haken] * halb;
                if (Wo + Wh <= best.eigen + best.hub) continue;
                best = {Wo, Wh, k.g[j] / g * k.L7 * halb, k.g[haken] / g * k.L8 * halb};
            }
        }
    }
    // The risk coefficient comes after the search, so the pairs are compared unscaled. Without a
    // pair of positive sum all four values are 0.
    return {best.eigen * risiko, best.hub * risiko, best.eigenmoment * risiko,
            best.hubmoment * risiko};
}

double punktmassendurchbiegung(float Li, float xm, float m) {
    return static_cast<double>(project::durchbiegungshilfswert(Li, xm)) * m / 6 * g;
}

double streckenmassendurchbiegung(float Li, float xs, float xe, float q) {
    // Millimetres times kg/m over 1000 give the total mass in kg. On Li 10000 a mass from 400 to
    // 9600 leaves 4 % free at both ends, so with q 50 its 460 kg are spread over the whole span by
    // the closed formula.
    const float P = (xe - xs) * q / 1000;
    if (xs / Li < 0.05f && (Li - xe) / Li < 0.05f)
        return 5.0 / 384 * static_cast<double>(Li) * Li * Li * P * g;
    double summe = 0;
    for (int j = 1; j <= 10; ++j) {
        // The slice's mass acts at its centre: from 2000 to 4000 the centres are 2100, 2300 and so
        // on to 3900.
        const float c = xs + (xe - xs) / 10 * (static_cast<float>(j) - 0.5f);
        summe += static_cast<double>(P / 10) * project::durchbiegungshilfswert(Li, c) / 6 * g;
    }
    return summe;
}

std::optional<Pufferwerte> pufferwerte(float Fmax, float umax, float xi, float vmax, float vproz) {
    // The negated test also turns away a NaN ξ.
    if (!(xi > 0)) return std::nullopt;
    Pufferwerte w;
    w.C = project::pufferkonstante(Fmax, umax, xi);
    w.xi = xi;
    w.fi7 = project::pufferfi7(xi);
    w.energie = project::stoßenergie(vmax, vproz);
    if (!std::isfinite(w.C)) return std::nullopt;
    return w;
}

std::optional<std::vector<float>> ermüdungsgrenzwerte(
    const std::vector<std::array<float, 3>>& details, float s1, float s2, int ns,
    std::string& fehlt) {
    std::vector<float> werte;
    for (std::size_t j = 1; j <= details.size(); ++j) {
        const auto& [dsc, m, gamma] = details[j - 1];
        // An unused detail still gets its entry, so that werte[j - 1] stays the value of detail j.
        if (dsc == 0) {
            werte.push_back(0);
            continue;
        }
        float s = s1;
        if (j == 7) s = s2;
        // An n_s below 2 counts as 2, which keeps the factor from exceeding 1: it is 1 for 2 and
        // (1/8)^(2/3) = 0.25 for 16.
        if (j == 23) s = static_cast<float>(s2 * std::pow(2.0 / std::max(ns, 2), 2.0 / 3.0));
        // NAN stands for unusable input, so that it and a non-finite result leave by the same
        // exit; the limits found before it are dropped.
        const float wert =
            m == 0 || gamma == 0 || !(s > 0) ? NAN : project::ermüdungsgrenze(dsc, m, gamma, s);
        if (!std::isfinite(wert)) {
            fehlt = std::to_string(j);
            return std::nullopt;
        }
        werte.push_back(wert);
    }
    return werte;
}

}  // namespace torvel::solo
