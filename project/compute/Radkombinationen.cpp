#include "project/compute/Radkombinationen.h"

#include <cmath>

#include "project/compute/Puffermodell.h"

namespace torvel::project {

namespace {

// The crane-wheel columns a combination evaluates.
template <class F>
void jedesKranrad(const Radkrafttafel& t, F f) {
    const bool vierräder = core::vierradstehend(t.krantyp);
    for (int i = 1; i <= 9; ++i) {
        if (vierräder && i >= 5 && i <= 8) continue;
        f(i);
    }
}

// Largest positive fi5ka·deltaf of case 1 and 2; k the case, untouched when none is positive.
float hubmaximum(const Hubfaktoren& h, int& k) {
    float m = 0;
    for (int c = 1; c <= 2; ++c) {
        const float p = h.fi5ka[c] * h.deltaf[c];
        if (p > m) {
            m = p;
            k = c;
        }
    }
    return m;
}

float hubmaximum(const Hubfaktoren& h) {
    int k = 0;
    return hubmaximum(h, k);
}

// Two rows, a0 in row 15 and −a0 in row 16 (vorzeichen −1 the reverse).
template <class F>
void zweiZeilen(Radkrafttafel& t, float a0, int vorzeichen, F wert) {
    for (int r = 15; r <= 16; ++r) {
        const float a = (r == 15 ? 1.0f : -1.0f) * static_cast<float>(vorzeichen) * a0;
        jedesKranrad(t, [&](int i) { t(i, r) = wert(i, r, a) * t.risikowert; });
    }
}

// Crane drives of group A (γ 1.34) and B (γ 1.22): the crane term and per trolley the
// hoist factor times its load row plus its acceleration term.
template <class H>
float antriebssumme(const Radkrafttafel& t, int n, int i, float a, float gamma, float fipos,
                    float fi5kr, H hubfaktor) {
    float w = a * gamma * fipos * fi5kr * t(i, 5);
    for (int k = 0; k < n; ++k)
        w += hubfaktor(k) * t(i, k + 2) + a * gamma * fipos * fi5kr * t(i, k + 6);
    return w;
}

}  // namespace

void kombiA1Kranrad(int n, Radkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos, float a0) {
    zweiZeilen(t, a0, 1, [&](int i, int, float a) {
        return 1.22f * 1.1f * t(i, 1) + antriebssumme(t, n, i, a, 1.34f, fipos, fi5kr,
                                                      [&](int k) { return 1.34f * fi2[k]; });
    });
}

void kombiA3Kranrad(int n, Radkrafttafel& t, float fi5kr, float fipos, Hubwerte hub, float a0) {
    zweiZeilen(t, a0, 1, [&](int i, int, float a) {
        return 1.22f * t(i, 1) + antriebssumme(t, n, i, a, 1.34f, fipos, fi5kr, [&](int k) {
                   return 1 + 1.34f * fipos * hubmaximum(hub[k]);
               });
    });
}

void kombiB1Kranrad(int n, Radkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos, float a0) {
    zweiZeilen(t, a0, 1, [&](int i, int, float a) {
        const float w = 1.22f * t(i, a >= 0 ? 12 : 11);
        return w + 1.16f * 1.1f * t(i, 1) +
               antriebssumme(t, n, i, a, 1.22f, fipos, fi5kr,
                             [&](int k) { return 1.22f * fi2[k]; });
    });
}

void kombiB3Kranrad(int n, Radkrafttafel& t, float fi5kr, float fipos, Hubwerte hub, float a0) {
    zweiZeilen(t, a0, 1, [&](int i, int, float a) {
        const float w = 1.22f * t(i, a >= 0 ? 12 : 11);
        return w + 1.16f * t(i, 1) + antriebssumme(t, n, i, a, 1.22f, fipos, fi5kr, [&](int k) {
                   return 1 + 1.22f * fipos * hubmaximum(hub[k]);
               });
    });
}

void kombiC1Kranrad(int n, Radkrafttafel& t, Katzfaktoren fi2, Katzfaktoren fi2c) {
    jedesKranrad(t, [&](int i) {
        float w = 1.1f * 1.1f * t(i, 1);
        for (int k = 0; k < n; ++k) w += 1.1f * (fi2c[k] == 0 ? fi2[k] : fi2c[k]) * t(i, k + 2);
        t(i, 15) = w * t.risikowert;
    });
}

void kombiC3Kranrad(int n, Radkrafttafel& t, bool hallenbetrieb, Katzfaktoren fi2, float fi5kr,
                    float f, float a0, int variante) {
    zweiZeilen(t, variante == 1 ? 0.0f : a0, 1, [&](int i, int r, float a) {
        const float w3 = hallenbetrieb ? 0.0f : 0.16f * 1.16f * t(i, r == 15 ? 12 : 11);
        float w = w3 + 1.1f * 1.1f * t(i, 1) + a * 1.1f * fi5kr * t(i, 5);
        for (int k = 0; k < n; ++k) {
            const float fi6 = variante == 1 ? 1.0f : (1 + fi2[k]) * 0.5f;
            w += 1.1f * fi6 * t(i, k + 2) * f + a * 1.1f * fi5kr * t(i, k + 6) * f;
        }
        return w;
    });
}

void kombiC4Kranrad(int n, Radkrafttafel& t, int16_t starreführung, float a0, float fi7) {
    zweiZeilen(t, a0, -1, [&](int i, int, float a) {
        float w = 1.1f * t(i, 1) + a * 1.1f * fi7 * t(i, 5);
        for (int k = 0; k < n; ++k) {
            w += 1.1f * t(i, k + 2);
            if (starreführung == 1) w += a * 1.1f * fi7 * t(i, k + 6);
        }
        return w;
    });
}

void kombiC6Kranrad(int n, Radkrafttafel& t, float fi5kr, Hubwerte hub, float a0) {
    zweiZeilen(t, a0, -1, [&](int i, int, float a) {
        float w = 1.1f * t(i, 1) + a * 1.1f * fi5kr * t(i, 5);
        for (int k = 0; k < n; ++k) {
            const float c = hub[k].fi5ka[2] * hub[k].deltaf[3];
            w += (1.1f * c + 1) * t(i, k + 2) + a * 1.1f * fi5kr * t(i, k + 6);
        }
        return w;
    });
}

void kombiC7Kranrad(int n, Radkrafttafel& t, float fiL) {
    jedesKranrad(t, [&](int i) {
        float w = 1.1f * t(i, 1);
        for (int k = 0; k < n; ++k) w += fiL * 1.1f * t(i, k + 2);
        t(i, 15) = w * t.risikowert;
    });
}

void kranradkombination(int gruppe, int nummer, Radkrafttafel& t, const Kranradlastwerte& w) {
    const int n = w.anzahlkatzen;
    const Hubwerte hub(w.hub.data(), 3);
    if (gruppe == 1 && nummer == 1) return kombiA1Kranrad(n, t, w.fi2, w.fi5kr, w.fipos, w.aA1);
    if (gruppe == 1 && nummer == 3) return kombiA3Kranrad(n, t, w.fi5kr, w.fipos, hub, w.aA3);
    if (gruppe == 2 && nummer == 1) return kombiB1Kranrad(n, t, w.fi2, w.fi5kr, w.fipos, w.aB1);
    if (gruppe == 2 && nummer == 3) return kombiB3Kranrad(n, t, w.fi5kr, w.fipos, hub, w.aB3);
    if (gruppe != 3) return;
    switch (nummer) {
        case 1:
            return kombiC1Kranrad(n, t, w.fi2, w.fi2c);
        case 3:
            return kombiC3Kranrad(n, t, w.hallenbetrieb, w.fi2, w.fi5kr, w.fstatpl, 0, 1);
        case 4:
            return kombiC3Kranrad(n, t, w.hallenbetrieb, w.fi2, w.fi5kr, w.fdynpl, w.aProbe, 2);
        case 5:
            return kombiC4Kranrad(n, t, w.starreführung, w.aPuffer, w.fi7);
        case 7:
            return kombiC6Kranrad(n, t, w.fi5kr, hub, w.aNot);
        case 8:
            return kombiC7Kranrad(n, t, w.fiL);
        default:
            return;
    }
}

namespace {

template <class F>
void jedesKatzrad(Katzradkrafttafel& t, F wert) {
    for (int i = 1; i <= 4; ++i) t(i, 6) = wert(i) * t.risikowert;
}

}  // namespace

void kombiA1Katzrad(int p, Katzradkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos, int s,
                    float acc, float accka, int richtung) {
    const float a = static_cast<float>(s) * (richtung == 1 ? accka : acc);
    jedesKatzrad(t, [&](int i) {
        return 1.22f * 1.1f * t(i, 1) + a * 1.34f * fipos * fi5kr * t(i, 3) +
               1.34f * fi2[p] * t(i, 2) + a * 1.34f * fipos * fi5kr * t(i, 4);
    });
}

void kombiA3Katzrad(Katzradkrafttafel& t, int p, float fi5kr, float fipos, Hubwerte hub, int& kmax,
                    int s, float kranbeschleunigung, float katzbeschleunigung, int richtung) {
    const float a =
        static_cast<float>(s) * (richtung == 1 ? katzbeschleunigung : kranbeschleunigung);
    const float m = hubmaximum(hub[p], kmax);
    jedesKatzrad(t, [&](int i) {
        return 1.22f * t(i, 1) + a * 1.34f * fipos * fi5kr * t(i, 3) +
               (1 + 1.34f * fipos * m) * t(i, 2) + a * 1.34f * fipos * fi5kr * t(i, 4);
    });
}

void kombiB1Katzrad(int p, Katzradkrafttafel& t, Katzfaktoren fi2, float fi5kr, float fipos,
                    float a) {
    const float e = a < 0 ? -1.0f : 1.0f;
    jedesKatzrad(t, [&](int i) {
        return e * 1.22f * t(i, 5) + 1.16f * 1.1f * t(i, 1) + a * 1.22f * fipos * fi5kr * t(i, 3) +
               1.22f * fi2[p] * t(i, 2) + a * 1.22f * fipos * fi5kr * t(i, 4);
    });
}

void kombiB3Katzrad(int p, Katzradkrafttafel& t, float fi5kr, float fipos, Hubwerte hub, float a) {
    const float e = a < 0 ? -1.0f : 1.0f;
    const float m = hubmaximum(hub[p]);
    jedesKatzrad(t, [&](int i) {
        return e * 1.22f * t(i, 5) + 1.16f * t(i, 1) + a * 1.22f * fipos * fi5kr * t(i, 3) +
               (1 + 1.22f * fipos * m) * t(i, 2) + a * 1.22f * fipos * fi5kr * t(i, 4);
    });
}

void kombiC1Katzrad(int p, Katzradkrafttafel& t, Katzfaktoren fi2c) {
    jedesKatzrad(t, [&](int i) { return 1.1f * 1.1f * t(i, 1) + 1.1f * fi2c[p] * t(i, 2); });
}

void kombiC6Katzrad(Katzradkrafttafel& t, int p, float fi5kr, Hubwerte hub, float a) {
    const float c = hub[p].fi5ka[2] * hub[p].deltaf[3];
    jedesKatzrad(t, [&](int i) {
        return 1.1f * t(i, 1) + a * 1.1f * fi5kr * t(i, 3) + (1.1f * c + 1) * t(i, 2) +
               a * 1.1f * fi5kr * t(i, 4);
    });
}

void kombiC3Katzrad(int p, Katzradkrafttafel& t, bool hallenbetrieb, Katzfaktoren fi2, float fi5kr,
                    float f, float a, int variante) {
    if (variante == 1) a = 0;
    const float fi6 = variante == 1 ? 1.0f : (1 + fi2[p]) * 0.5f;
    jedesKatzrad(t, [&](int i) {
        float w3 = 0;
        if (!hallenbetrieb)
            w3 = variante == 1 ? 0.16f * 1.16f * std::fabs(t(i, 5))
                               : (a < 0 ? -1.0f : 1.0f) * 0.16f * 1.16f * t(i, 5);
        return w3 + 1.1f * 1.1f * t(i, 1) + a * 1.1f * fi5kr * t(i, 3) + 1.1f * fi6 * t(i, 2) * f +
               a * 1.1f * fi5kr * t(i, 4) * f;
    });
}

void kombiC4Katzrad(Katzradkrafttafel& t, int16_t starreführung, float a, float fi7) {
    jedesKatzrad(t, [&](int i) {
        float w = 1.1f * t(i, 1) + a * 1.1f * fi7 * t(i, 3) + 1.1f * t(i, 2);
        if (starreführung == 1) w += a * 1.1f * fi7 * t(i, 4);
        return w;
    });
}

void kombiC7Katzrad(Katzradkrafttafel& t, float fiL) {
    jedesKatzrad(t, [&](int i) { return 1.1f * t(i, 1) + fiL * 1.1f * t(i, 2); });
}

Katzpufferstoß pufferfaktorkatze(float katzmasse, float lastmasse, int16_t starreführung, float V,
                                 float F, float S, float xi, float Q) {
    Katzpufferstoß r;
    r.fi7 = pufferfi7(xi);
    const float e = stoßenergie(V, Q);
    // The two trolley buffers share the energy.
    const float E = pufferenergie(0, katzmasse, lastmasse, starreführung, e, 1, true);
    const Pufferpunkt punkt = pufferkennlinie(E, F, S, xi);
    // No characteristic, no speed or no travel: no deceleration.
    if (!(punkt.u > 0)) return r;
    r.weg = punkt.u * 1000;
    r.verzögerung = e / punkt.u;
    return r;
}

}  // namespace torvel::project
