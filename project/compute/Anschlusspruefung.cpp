#include "project/compute/Anschlusspruefung.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "statics/Vergleichsspannung.h"

namespace torvel::project {

namespace {

bool endlich(std::initializer_list<double> werte) {
    return std::all_of(werte.begin(), werte.end(), [](double w) { return std::isfinite(w); });
}

Grenzprüfung prüfung(float wert, float grenze, bool teilerda) {
    return {wert, grenze, teilerda && endlich({wert, grenze})};
}

// Σ K(richtung, c)·F(c) over the given components, in their order.
float kraft(const Schraubentafel& K, int richtung, const Anschlusszeile& F,
            std::initializer_list<int> komponenten) {
    double s = 0;
    for (int c : komponenten)
        s += static_cast<double>(
                 K[static_cast<std::size_t>(richtung)][static_cast<std::size_t>(c)]) *
             F[static_cast<std::size_t>(c)];
    return static_cast<float>(s);
}

// The bolt's external tension: the moment terms, and the axial force only where it pulls
// the bolt. A pressing axial force is not set against the moments' tension, so neither the
// tension proof nor the slip resistance counts on it.
float außenzug(const Schraubentafel& K, int richtung, const Anschlusszeile& F, int axial,
               std::initializer_list<int> momente) {
    const auto c = static_cast<std::size_t>(axial);
    const double zug = static_cast<double>(K[static_cast<std::size_t>(richtung)][c]) * F[c];
    return static_cast<float>(kraft(K, richtung, F, momente) + std::max(zug, 0.0));
}

float gleitkraft(const Schraubentafel& K, int r1, int r2, const Anschlusszeile& F) {
    const double S = kraft(K, r1, F, {0, 1, 2, 3, 4, 5}), T = kraft(K, r2, F, {0, 1, 2, 3, 4, 5});
    return static_cast<float>(std::sqrt(S * S + T * T));
}

// A bolt the moment presses (Fext below 0) keeps its preload: pressure adds no slip
// resistance. A tension above the preload leaves none, not a negative one.
float gleitwiderstand(const Schraubenlinienwerte& w, float Fext) {
    const double zug = std::max(0.0f, Fext);
    return static_cast<float>(std::max(0.0, static_cast<double>(w.Fpd) - zug) * w.mue / w.gammaRs);
}

Schraubenprüfung::Gleitlinie gleitlinie(const Schraubenlinienwerte& w, const Schraubentafel& K,
                                        int ort, int r, float Fext) {
    Grenzprüfung p = prüfung(gleitkraft(K, r, r + 1, w.F), gleitwiderstand(w, Fext), w.gammaRs > 0);
    p.erschöpft = Fext > w.Fpd;
    return {static_cast<int16_t>(ort), p};
}

struct Punktkräfte {
    std::array<float, anschlusspunkte + 1> σ{}, τ{};
};

// σ and τ of the points; those the table cannot give are not finite and cannot be proved.
Punktkräfte punktkräfte(const Anschlusspunktwerte& w) {
    Punktkräfte p;
    const Anschlusszeile& F = w.F;
    for (int i = 1; i <= anschlusspunkte; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!w.tafelgültig || k >= w.P.size()) {
            p.σ[k] = p.τ[k] = std::numeric_limits<float>::quiet_NaN();
            continue;
        }
        const std::array<float, 7>& c = w.P[k];
        p.σ[k] = static_cast<float>(1000.0 * (static_cast<double>(F[0]) * c[1] +
                                              static_cast<double>(F[4]) * c[5] +
                                              static_cast<double>(F[5]) * c[6]));
        p.τ[k] = static_cast<float>(1000.0 * (static_cast<double>(F[1]) * c[2] +
                                              static_cast<double>(F[2]) * c[3] +
                                              static_cast<double>(F[3]) * c[4]));
    }
    return p;
}

using Suchwerte = std::array<double, anschlusspunkte + 1>;

// The first point with each largest value; none when every value is 0.
void maxima(const std::array<Suchwerte, 3>& suchen, Anschlusspunktprüfung& e) {
    for (const Suchwerte& v : suchen) {
        double best = 0;
        int punkt = 0;
        for (int i = 1; i <= anschlusspunkte; ++i)
            if (v[i] > best) best = v[i], punkt = i;
        if (punkt > 0) e.maximum[static_cast<std::size_t>(punkt)] = true;
    }
}

float teile(double fy, double faktor) {
    return static_cast<float>(statics::widerstandsgrenze(faktor * fy));
}

}  // namespace

bool Schraubenprüfung::versagt() const {
    return zug.versagt() || std::any_of(gleit.begin(), gleit.end(),
                                        [](const Gleitlinie& g) { return g.kraft.versagt(); });
}

Schraubenprüfung gleitprüfung(const Schraubenlinienwerte& w) {
    Schraubenprüfung e;
    // Component 2 is the axial force of this layout.
    e.Fextern = {0, außenzug(w.K1, 1, w.F, 2, {4, 3}), außenzug(w.K1, 4, w.F, 2, {4, 3}),
                 außenzug(w.Kn, 1, w.F, 2, {4, 3}), außenzug(w.Kn, 4, w.F, 2, {4, 3})};
    const std::array<float, 5>& Fext = e.Fextern;
    int k = 1;
    if (Fext[2] > Fext[1] && w.einespalte == 0) k = 2;
    if (Fext[3] > Fext[k]) k = 3;
    if (Fext[4] > Fext[k] && w.einespalte == 0) k = 4;
    e.maßgebend = static_cast<int16_t>(k);
    e.zug = prüfung(Fext[static_cast<std::size_t>(k)], w.FtRd, w.FtRd > 0);
    if (w.gleit != 0) return e;
    const bool spalte1 = w.richtung != 2 && w.einespalte == 1;
    for (int i = 1; i <= 4; ++i) {
        if (spalte1 && (i == 2 || i == 4)) continue;
        e.gleit.push_back(gleitlinie(w, i <= 2 ? w.K1 : w.Kn, i, i % 2 == 1 ? 2 : 5,
                                     Fext[static_cast<std::size_t>(i)]));
    }
    return e;
}

Schraubenprüfung anschlusskraftprüfung(const Schraubenlinienwerte& w) {
    Schraubenprüfung e;
    e.Fextern = {0, außenzug(w.K1, 1, w.F, 0, {4, 5}), außenzug(w.K1, 4, w.F, 0, {4, 5})};
    const int seite = e.Fextern[2] > e.Fextern[1] ? 2 : 1;
    e.maßgebend = static_cast<int16_t>(seite);
    e.zug = prüfung(e.Fextern[static_cast<std::size_t>(seite)], w.FtRd, w.FtRd > 0);
    if (w.gleit != 0) return e;
    for (int s = 1; s <= 2; ++s)
        e.gleit.push_back(
            gleitlinie(w, w.K1, s, s == 1 ? 2 : 5, e.Fextern[static_cast<std::size_t>(s)]));
    return e;
}

bool Anschlusspunktprüfung::versagt() const {
    for (int i = 1; i <= anschlusspunkte; ++i)
        if (punkte[static_cast<std::size_t>(i)].versagt) return true;
    return false;
}

bool Anschlusspunktprüfung::gezeigt(int i, bool nurMax) const {
    const auto k = static_cast<std::size_t>(i);
    return !nurMax || punkte[k].versagt || maximum[k];
}

Anschlusspunktprüfung spannungsprüfung7(const Anschlusspunktwerte& w) {
    Anschlusspunktprüfung e;
    const float tauRd = teile(w.fysteg1, 0.6);
    e.tauRd = tauRd;
    const double q = w.durchgeschweisst[1] == 1 ? 1.0 : 0.9;
    auto grenze = [&](int i) {
        if (i == 1 || i == 5) return teile(w.fyug, q);
        if (i == 4 || i == 8) return teile(w.fyog, q);
        return teile(w.fysteg1, 1.0);
    };
    const Punktkräfte p = punktkräfte(w);
    std::array<Suchwerte, 3> suchen{};
    for (int i = 1; i <= anschlusspunkte; ++i) {
        Punktprüfung& x = e.punkte[static_cast<std::size_t>(i)];
        x.sigma = p.σ[i], x.tau = p.τ[i];
        const float t = std::abs(p.τ[i]), s = std::abs(p.σ[i]);
        x.grenze = grenze(i);
        const double g = x.grenze;
        x.wert = static_cast<float>((t / tauRd) * (t / tauRd) + (s / g) * (s / g));
        x.gültig = tauRd > 0 && g > 0 && endlich({t, s, x.wert});
        x.schubüber = t > tauRd, x.normalüber = s > g, x.wertüber = x.wert > 1;
        x.versagt = !x.gültig || x.schubüber || x.normalüber || x.wertüber;
        suchen[0][i] = s, suchen[1][i] = t;
        suchen[2][i] = static_cast<double>(p.σ[i]) * p.σ[i] + static_cast<double>(p.τ[i]) * p.τ[i];
    }
    maxima(suchen, e);
    return e;
}

Anschlusspunktprüfung spannungsprüfung8(const Anschlusspunktwerte& w) {
    Anschlusspunktprüfung e;
    // Points 4 and 8 lie in the top flange's weld as 1 and 5 in the bottom flange's.
    auto grenze = [&](int i) {
        if (i == 1 || i == 5) return teile(w.fyug, 1.0);
        if (i == 4 || i == 8) return teile(w.fyog, 1.0);
        return teile(w.fysteg1, 1.0);
    };
    const Punktkräfte p = punktkräfte(w);
    std::array<Suchwerte, 3> suchen{};
    for (int i = 1; i <= anschlusspunkte; ++i) {
        Punktprüfung& x = e.punkte[static_cast<std::size_t>(i)];
        x.sigma = p.σ[i], x.tau = p.τ[i];
        const double s = p.σ[i], t = p.τ[i];
        x.wert = static_cast<float>(statics::nahtvergleichsspannung(s, t));
        x.grenze = grenze(i);
        x.gültig = x.grenze > 0 && w.fdanschluss > 0 && endlich({s, t, x.wert});
        x.normalüber = std::abs(s) > x.grenze, x.wertüber = x.wert > w.fdanschluss;
        x.versagt = !x.gültig || x.normalüber || x.wertüber;
        suchen[0][i] = x.wert, suchen[1][i] = std::abs(s), suchen[2][i] = std::abs(t);
    }
    maxima(suchen, e);
    return e;
}

}  // namespace torvel::project
