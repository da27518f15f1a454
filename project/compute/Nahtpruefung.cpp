#include "project/compute/Nahtpruefung.h"

#include <algorithm>
#include <cmath>

#include "core/Querschnittscode.h"
#include "project/compute/Vergleichsgrenzen.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::project {

namespace {

// How a ratio weld forms its stresses: τw = |t/a_w·τ|, σz = vorzeichen·1000 F/(l a_w); the
// transverse stress proved by its amount or with its sign, or not at all.
struct Verhältnisart {
    float aw = 0, t = 0;
    double vorzeichen = -1;
    bool wvoll = true;  // false: transverse limit 0.9 σR
    bool quer = true;
    bool querbetrag = true;
};

Nahtverhältnis verhältnis(float sigma, float tau, double f, float l, float F,
                          const Verhältnisart& v) {
    Nahtverhältnis n;
    n.aw = v.aw;
    n.gültig = n.aw > 0 && f > 0 && v.t > 0 && (!v.quer || l > 0) && alleendlich({sigma, tau, F});
    if (!n.gültig) {
        n.versagt = true;
        return n;
    }
    n.tauw = static_cast<float>(std::abs(static_cast<double>(v.t) / n.aw * tau));
    n.tauR = static_cast<float>(statics::widerstandsgrenze(0.6 * f));
    n.sigmaR = static_cast<float>(statics::widerstandsgrenze(f));
    n.sigmazR = v.wvoll ? n.sigmaR : static_cast<float>(0.9 * n.sigmaR);
    const double tq = static_cast<double>(n.tauw) / n.tauR,
                 sq = static_cast<double>(sigma) / n.sigmaR;
    double zq = 0;
    bool querversagt = false;
    if (v.quer) {
        n.sigmaz = static_cast<float>(v.vorzeichen * 1000.0 * F / (static_cast<double>(l) * n.aw));
        zq = static_cast<double>(n.sigmaz) / n.sigmazR;
        querversagt = (v.querbetrag ? std::abs(n.sigmaz) : n.sigmaz) > n.sigmazR;
    }
    n.U = static_cast<float>(statics::nahtverhältnis(zq, sq, tq));
    n.gültig = alleendlich({n.tauw, n.sigmaz, n.U});
    n.versagt = !n.gültig || n.tauw > n.tauR || std::abs(sigma) > n.sigmaR || querversagt ||
                (v.quer && n.U > 1);
    return n;
}

}  // namespace

Nahtverhältnis nahtverhältnisrechnen(float sigma, float tau, float fy1, float fy2, float a,
                                     int16_t w, int16_t d, float t1, float t2, float l, float F) {
    const float tmin = std::min(t1, t2);
    Verhältnisart v;
    v.aw = d == 1 ? std::min(a, static_cast<float>(1.4 * tmin))
                  : std::min(a, static_cast<float>(0.7 * tmin));
    v.t = t1;
    v.wvoll = w != 0;
    return verhältnis(sigma, tau, std::min(fy1, fy2), l, F, v);
}

Nahtverhältnis profilnahtverhältnisrechnen(float sigma, float tau, float fy1, float fy2, float a,
                                           int16_t w, float t1, float t2, float l, float F) {
    Verhältnisart v;
    v.t = std::min(t1, t2);
    v.aw = std::min(v.t, a);
    v.wvoll = w != 0;
    return verhältnis(sigma, tau, std::min(fy1, fy2), l, F, v);
}

float stegnahtlänge(const Stegnahtwerte& w) {
    return static_cast<float>(static_cast<double>(w.l1) - w.l2 - 2.0 * w.t1 - 2.0 * w.c);
}

Nahtverhältnis stegnahtverhältnisrechnen(float sigma, float tau, float fy, float a, float t1,
                                         float t2, float l, float F, bool quer) {
    Verhältnisart v;
    v.aw = std::min(static_cast<float>(0.7 * std::min(t1, t2)), a);
    v.t = t1;
    v.vorzeichen = 1;
    v.quer = quer;
    v.querbetrag = false;
    return verhältnis(sigma, tau, fy, l, F, v);
}

Verhältnisbefund kastennahtbefund(const Nahtwerte& w) {
    Verhältnisbefund b;
    int16_t puffer[2];
    for (const int16_t i : nahtpunkte(w.qtyp, w.punktanzahl, puffer)) {
        const float s = punktwert(w.sigma, i), t = punktwert(w.tau, i);
        const Nahtverhältnis n =
            nahtverhältnisrechnen(s, t, w.fy1, w.fy2, w.a, w.w, w.d, w.t1, w.t2, w.l, w.F);
        b.versagt = b.versagt || n.versagt;
        b.punkte.push_back({i, s, n});
    }
    return b;
}

Verhältnisbefund profilnahtbefund(const Nahtwerte& w) {
    const auto i = static_cast<int16_t>(w.punktanzahl - 1);
    const float s = punktwert(w.sigma, i), t = punktwert(w.tau, i);
    const Nahtverhältnis n =
        profilnahtverhältnisrechnen(s, t, w.fy1, w.fy2, w.a, w.w, w.t1, w.t2, w.l, w.F);
    return {{{i, s, n}}, true, n.versagt};
}

Verhältnisbefund stegnahtbefund(const Stegnahtwerte& w) {
    Verhältnisbefund b;
    b.quer = w.m != 1;
    const float l = stegnahtlänge(w);
    for (const int16_t i : {int16_t{2}, int16_t{6}}) {
        const float s = punktwert(w.sigma, i);
        const Nahtverhältnis n = stegnahtverhältnisrechnen(s, punktwert(w.tau, i), w.fy, w.a, w.t1,
                                                           w.t2, l, i == 2 ? w.F2 : w.F6, b.quer);
        b.versagt = b.versagt || n.versagt;
        b.punkte.push_back({i, s, n});
    }
    return b;
}

Naht2025befund kastennaht2025befund(const Nahtwerte& w) {
    Naht2025befund b;
    int16_t puffer[2];
    for (const int16_t i : nahtpunkte(w.qtyp, w.punktanzahl, puffer)) {
        const Naht2025 n = naht2025rechnen(punktwert(w.tau, i), w.fy1, w.fw, w.a, w.t1, w.l, w.F);
        b.versagt = b.versagt || n.versagt;
        b.punkte.push_back({i, n});
    }
    return b;
}

Naht2025befund profilnaht2025befund(const Nahtwerte& w) {
    const auto i = static_cast<int16_t>(w.punktanzahl - 1);
    const float tau = punktwert(w.tau, i);
    const Naht2025 n =
        w.sigmagrenz
            ? profilnaht2025grenzrechnen(tau, *w.sigmagrenz, w.fw, w.a, w.t1, w.t2, w.l, w.F)
            : profilnaht2025rechnen(tau, w.fy1, w.fy2, w.fw, w.a, w.t1, w.t2, w.l, w.F);
    return {{{i, n}}, true, n.versagt};
}

Naht2025befund stegnaht2025befund(const Stegnahtwerte& w) {
    Naht2025befund b;
    b.senkrecht = w.variante == 0 || w.variante == 7;
    const float l = stegnahtlänge(w);
    for (const int16_t punkt : {int16_t{2}, int16_t{6}}) {
        if (w.variante == 7 && punkt == 6) break;
        const int16_t i = w.variante == 7 ? int16_t{7} : punkt;
        const float tau = punktwert(w.tau, i), F = punkt == 2 ? w.F2 : w.F6;
        Naht2025 n = w.sigmagrenz
                         ? stegnaht2025grenzrechnen(tau, *w.sigmagrenz, w.fw, w.a, w.t1, l, F)
                         : stegnaht2025rechnen(tau, w.fy, w.fw, w.a, w.t1, l, F);
        if (n.gültig && !b.senkrecht) n.versagt = n.sigmav > w.fw;
        b.versagt = b.versagt || n.versagt;
        b.punkte.push_back({i, n});
    }
    return b;
}

namespace {

// The block of art with the finding of the edition's proof.
template <class Werte>
Nahtblock nahtblock(Nahtblock::Art art, const Werte& w, bool v2025,
                    Verhältnisbefund (*verhältnis)(const Werte&),
                    Naht2025befund (*naht2025)(const Werte&)) {
    Nahtblock b;
    b.art = art;
    b.v2025 = v2025;
    b.fw = w.fw;
    if (v2025)
        b.naht2025 = naht2025(w);
    else
        b.verhältnis = verhältnis(w);
    return b;
}

}  // namespace

Nahtblock kastennahtblock(const Nahtwerte& w, bool v2025) {
    return nahtblock(Nahtblock::Art::kasten, w, v2025, kastennahtbefund, kastennaht2025befund);
}

Nahtblock profilnahtblock(const Nahtwerte& w, bool v2025) {
    return nahtblock(Nahtblock::Art::profil, w, v2025, profilnahtbefund, profilnaht2025befund);
}

Nahtblock stegnahtblock(const Stegnahtwerte& w, bool v2025) {
    Nahtblock b = nahtblock(Nahtblock::Art::steg, w, v2025, stegnahtbefund, stegnaht2025befund);
    b.überschrift = !v2025 || w.variante != 7;
    return b;
}

}  // namespace torvel::project
