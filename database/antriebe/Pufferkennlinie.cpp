#include "database/antriebe/Pufferkennlinie.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace torvel::database {

namespace {

constexpr float pi = 3.141592f;
constexpr float halbpi = 3.141592f / 2;
constexpr float dreihalbepi = 9.424776f / 2;
constexpr float schritt = pi / 1000;

using Folge = Punktentscheid::Folge;

float sinus(float w) { return static_cast<float>(std::sin(static_cast<double>(w))); }
float kosinus(float w) { return static_cast<float>(std::cos(static_cast<double>(w))); }
float arkustangens(float s) { return static_cast<float>(std::atan(static_cast<double>(s))); }

// Tangent half way between a slope's angle and the vertical.
float steiler(float alpha) { return alpha + (halbpi - alpha) / 2; }

int ersteGleiche(const std::vector<float>& wege, float u, std::size_t ab) {
    for (std::size_t k = ab; k < wege.size(); ++k) {
        if (wege[k] == u) return static_cast<int>(k);
    }
    return -1;
}

// The point between its neighbours in travel order, after a point with the same travel
// was taken out.
Punktentscheid punkteinfügen(float u, float F, const std::vector<float>& wege,
                             const std::vector<float>& kräfte) {
    Punktentscheid e{Folge::neuzeichnen};
    std::vector<float> u2 = wege, f2 = kräfte;
    e.entfernt = ersteGleiche(wege, u, 0);
    if (e.entfernt >= 0) {
        u2.erase(u2.begin() + e.entfernt);
        f2.erase(f2.begin() + e.entfernt);
    }
    std::size_t j = 0;
    while (j < u2.size() && !(u < u2[j])) ++j;
    const float davor = j == 0 ? 0.0f : f2[j - 1];
    if (j == u2.size() || !(F < f2[j]) || !(F > davor)) {
        e.folge = Folge::zurückweisen;
        e.meldung = 86;
        return e;
    }
    e.einfügen = static_cast<int>(j);
    return e;
}

// Two arcs from P_k with the tangent θ_k to P_k+1 with the tangent θ_k+1, meeting with
// the tangent φ; the first φ that gives two positive radii is drawn. Nothing is drawn
// when none does.
void biarc(std::vector<Kurvenstück>& stücke, float xk, float yk, float xk1, float yk1, float thk,
           float thk1) {
    const bool rechts = thk > thk1;
    const float dx = xk1 - xk;
    const float dy = yk1 - yk;
    const float sk = sinus(thk), ck = kosinus(thk);
    const float sk1 = sinus(thk1), ck1 = kosinus(thk1);
    const float bis = rechts ? thk - schritt : thk1 - schritt;
    for (float phi = (rechts ? thk1 : thk) + schritt; phi <= bis; phi += schritt) {
        const float s = sinus(phi), c = kosinus(phi);
        if (sk == s || ck == c) continue;
        const float a = (rechts ? dx : -dx) / (sk - s);
        const float b = (rechts ? dy : -dy) / (c - ck);
        const float g = (sk1 - s) / (sk - s);
        const float h = (c - ck1) / (c - ck);
        if (g == h) continue;
        const float r2 = -(a - b) / (g - h);
        const float r1 = a + g * r2;
        if (!(r2 > 0 && r1 > 0)) continue;
        Kurvenstück erster{true}, zweiter{true};
        erster.r = r1;
        zweiter.r = r2;
        if (rechts) {
            erster.mx = xk + r1 * sk;
            erster.my = yk - r1 * ck;
            erster.von = phi + halbpi;
            erster.bis = thk + halbpi;
            zweiter.mx = xk1 + r2 * sk1;
            zweiter.my = yk1 - r2 * ck1;
            zweiter.von = thk1 + halbpi;
            zweiter.bis = phi + halbpi;
        } else {
            erster.mx = xk - r1 * sk;
            erster.my = yk + r1 * ck;
            erster.von = thk + dreihalbepi;
            erster.bis = phi + dreihalbepi;
            zweiter.mx = xk1 - r2 * sk1;
            zweiter.my = yk1 + r2 * ck1;
            zweiter.von = phi + dreihalbepi;
            zweiter.bis = thk1 + dreihalbepi;
        }
        stücke.push_back(erster);
        stücke.push_back(zweiter);
        return;
    }
}

Kurvenstück strecke(float x1, float y1, float x2, float y2) {
    Kurvenstück s;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

}  // namespace

float diagrammwert(float wert, float maximum) { return wert / (maximum / 74); }

Punktentscheid punkteingabe(int feld, float u, float F, float umax, float fmax,
                            const std::vector<float>& wege, const std::vector<float>& kräfte) {
    if (u == 0) return {Folge::leeren, static_cast<int16_t>(F == 0 ? 0 : 35)};
    if (!(u < umax) || !(F < fmax)) return {Folge::zurückweisen, 35};
    const float wert = feld == 0 ? u : F;
    if (!(wert > 0)) {
        if (feld == 0) return {Folge::zurückweisen, 12};
        // A force of 0 or less deletes the point of that travel (never the origin).
        const int k = ersteGleiche(wege, u, 1);
        if (k >= 0) {
            Punktentscheid e{Folge::neuzeichnen};
            e.entfernt = k;
            return e;
        }
    }
    if (feld == 0) return {Folge::warten};
    return punkteinfügen(u, F, wege, kräfte);
}

Kennlinie kennlinieberechnen(const std::vector<float>& wege, const std::vector<float>& kräfte,
                             float umax, float fmax) {
    Kennlinie kurve;
    const std::size_t n = std::min(wege.size(), kräfte.size());
    if (n < 2) return kurve;
    const std::size_t m = n - 1;
    std::vector<float> x(n), y(n);
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = diagrammwert(wege[k], umax);
        y[k] = diagrammwert(kräfte[k], fmax);
    }
    // Slopes before (minus) and after (plus) each point; 0 where there is no segment.
    std::vector<float> sm(n, 0.0f), am(n, 0.0f), sp(n, 0.0f), ap(n, 0.0f);
    for (std::size_t k = 1; k <= m; ++k) {
        sm[k] = (y[k] - y[k - 1]) / (x[k] - x[k - 1]);
        am[k] = arkustangens(sm[k]);
        sp[k - 1] = sm[k];
        ap[k - 1] = am[k];
    }

    std::vector<float>& th = kurve.theta;
    th.assign(n, 0.0f);
    th[0] = ap[0] > ap[1] ? steiler(ap[0]) : ap[0] / 2;
    th[m] = am[m] / 2;
    for (std::size_t k = 1; k + 1 <= m; ++k) th[k] = (ap[k] + am[k]) / 2;
    // A segment steeper than both neighbours gets steep tangents at its start.
    for (std::size_t k = 1; k + 1 <= m; ++k) {
        if (sp[k] > sp[k - 1] && sp[k] > sp[k + 1]) th[k] = steiler(ap[k]);
    }
    // A flatter segment after a steeper one: the kink is rounded on the flat side.
    if (m > 3) {
        for (std::size_t k = 2; k + 1 <= m; ++k) {
            if (am[k] < am[k - 1] && ap[k] > am[k]) {
                th[k] = am[k] / 2;
                th[k + 1] = steiler(am[k + 1]);
            }
        }
    }

    for (std::size_t k = 0; k < m; ++k) {
        if (k >= 1 && std::fabs(sm[k] - sp[k]) < 0.0001f) {
            // Three points on a line: both segments straight.
            kurve.stücke.push_back(strecke(x[k], y[k], x[k + 1], y[k + 1]));
            kurve.stücke.push_back(strecke(x[k - 1], y[k - 1], x[k], y[k]));
            th[k - 1] = th[k];
            th[k + 1] = th[k];
        } else if (th[k] != th[k + 1]) {
            biarc(kurve.stücke, x[k], y[k], x[k + 1], y[k + 1], th[k], th[k + 1]);
        }
    }

    // Trapezoids over the points; a first segment flatter than the next does not count.
    const std::size_t q = th[1] > th[0] ? 1 : 0;
    float fläche = 0;
    for (std::size_t k = q; k < m; ++k) fläche += (y[k] + y[k + 1]) * (x[k + 1] - x[k]) / 2;
    const float rechteck = (x[m] - x[q]) * y[m];
    kurve.formfaktor = rechteck > 0 ? fläche / rechteck : 0.0f;
    return kurve;
}

}  // namespace torvel::database
