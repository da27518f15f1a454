#include "project/compute/Kopftraegerpruefung.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "project/compute/Vergleichsgrenzen.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::project {

namespace {

// ---- von Mises ----

// Limit group of a point: A, B, both (a type whose groups always merge) or none.
enum class Gruppe { A, B, beide, keine };
struct Misesregel {
    float fy = 0;
    Gruppe gruppe = Gruppe::keine;
};

Misesregel kastenregel(const Kopfträgerprüfwerte& w, int i) {
    if (i <= 2) return {w.fystegkt, Gruppe::A};
    return {w.fystegaussenkt, i <= 4 ? Gruppe::B : Gruppe::keine};
}

// Points above 8 fall under the rule of "all other points": group B with the web's fy.
Misesregel hängekranregel(const Kopfträgerprüfwerte& w, int i) {
    const bool mitte = i == 2 || i == 3;
    const int halb = i >= 1 && i <= 8 ? ((i - 1) % 4) + 1 : 0;
    switch (w.hkttyp) {
        case 0:
            return {w.fystegkt, mitte ? Gruppe::A : Gruppe::B};
        case 1:
            return {w.fystegkt, halb == 2 || halb == 3 ? Gruppe::A : Gruppe::B};
        case 2:
            if (halb == 1 || halb == 2) return {std::min(w.fystegkt, w.fystegaussenkt), Gruppe::A};
            return {w.fystegkt, Gruppe::B};
        default:
            return {w.fystegkt, Gruppe::beide};
    }
}

Kopfträgermisespunkt misespunkt(const Kopfträgerprüfwerte& w, const Misesregel& r, int i) {
    Kopfträgermisespunkt p;
    p.sigma = punktwert(w.sigma, i);
    p.tau = punktwert(w.tau, i);
    p.svm = vergleichsspannungrechnen(p.sigma, p.tau);
    p.fRd = grenzspannungrechnen(r.fy);
    p.gültig = p.fRd > 0 && alleendlich({p.sigma, p.tau, p.svm, p.fRd});
    p.versagt = !p.gültig || p.svm > p.fRd;
    return p;
}

template <class Regel>
Kopfträgermisesbefund misesbefund(const Kopfträgerprüfwerte& w, int n, Regel regel, bool nurMax) {
    Kopfträgermisesbefund b;
    b.punkte.resize(static_cast<std::size_t>(std::max(n, 0) + 1));
    b.gedruckt.assign(b.punkte.size(), !nurMax);
    Vergleichsgruppe g[2];
    for (int i = 1; i <= n; ++i) {
        const Misesregel r = regel(w, i);
        const Kopfträgermisespunkt& p = b.punkte[i] = misespunkt(w, r, i);
        if (p.versagt) b.gedruckt[i] = true;
        if (r.gruppe == Gruppe::A || r.gruppe == Gruppe::beide) g[0].nimm(p.fRd, p.svm, i);
        if (r.gruppe == Gruppe::B || r.gruppe == Gruppe::beide) g[1].nimm(p.fRd, p.svm, i);
    }
    if (nurMax) {
        gruppenangleichen(g);
        for (const Vergleichsgruppe& x : g)
            if (x.punkt > 0) b.gedruckt[x.punkt] = true;
    }
    for (int i = 1; i <= n; ++i) b.versagt = b.versagt || (b.gedruckt[i] && b.punkte[i].versagt);
    return b;
}

// ---- welds ----

struct Nahtpunkt {
    int naht = 0;          // weld 0 or 1
    float t = 0;           // plate of the weld factor
    float t1 = 0, t2 = 0;  // plates joined
    float fyTau = 0, fySigma = 0;
};

std::optional<Nahtpunkt> nahtpunkt(const Kopfträgerprüfwerte& w, bool hängekran, int i) {
    const float steg = w.stegdickekt, aussen = w.stegaussenkt;
    const float og = w.ogurtdickekt, ug = w.ugurtdickekt;
    if (!hängekran) {
        const float fs = w.fystegkt, fa = w.fystegaussenkt;
        switch (i) {
            case 1:
                return Nahtpunkt{0, steg, steg, ug, fs, fs};
            case 2:
                return Nahtpunkt{0, steg, steg, og, fs, w.ktnahttyp[0] == 0 ? fs : fa};
            case 3:
                return Nahtpunkt{1, aussen, aussen, ug, fa, fs};
            case 4:
                return Nahtpunkt{1, aussen, aussen, og, fa, w.ktnahttyp[1] == 0 ? fs : fa};
            default:
                return std::nullopt;
        }
    }
    const int halb = i >= 1 && i <= 8 ? ((i - 1) % 4) + 1 : 0;
    if (w.hkttyp == 1) {
        const float f = w.fystegkt;
        if (halb == 2) return Nahtpunkt{1, steg, steg, ug, f, f};
        if (halb == 3) return Nahtpunkt{0, steg, steg, og, f, f};
    }
    // The outer web carries the weld on both rows, ratio and shear alike.
    if (w.hkttyp == 2 && (halb == 1 || halb == 2)) {
        const float f = w.fystegaussenkt;
        return Nahtpunkt{0, aussen, aussen, ug, f, f};
    }
    return std::nullopt;
}

float throat(const Kopfträgerprüfwerte& w, const Nahtpunkt& n) {
    return w.ktnaht[static_cast<std::size_t>(n.naht)];
}

std::vector<int> nahtpunkte(const Kopfträgerprüfwerte& w, bool hängekran) {
    std::vector<int> v;
    for (int i = 1; i <= (hängekran ? 8 : 4); ++i) {
        const auto n = nahtpunkt(w, hängekran, i);
        if (n && throat(w, *n) != 0) v.push_back(i);
    }
    return v;
}

// A box end carriage without welds prints no weld block.
bool nahtblock(const Kopfträgerprüfwerte& w, bool hängekran) {
    return hängekran || w.ktnaht[0] != 0 || w.ktnaht[1] != 0;
}

// The largest value so far and its point; a later point takes over on equal values.
struct Größter {
    float wert = 0;
    int punkt = 0;
    void prüfe(float v, int i) {
        if (v >= wert) wert = v, punkt = i;
    }
};

Kopfträgerschubwert schubwert(const Kopfträgerprüfwerte& w, const Nahtpunkt& n, int i) {
    Kopfträgerschubwert s;
    const float a = throat(w, n), t = punktwert(w.tau, i);
    s.gültig = a > 0 && n.t > 0 && w.fyktnaht > 0 && alleendlich({t, w.fyktnaht});
    if (s.gültig) {
        const auto f = static_cast<float>(static_cast<double>(n.t) / a);
        s.tauw = static_cast<float>(static_cast<double>(t) * f);
        s.v = static_cast<float>(1.7320508 * std::abs(s.tauw));
        s.gültig = alleendlich({s.tauw, s.v});
    }
    s.versagt = !s.gültig || s.v > w.fyktnaht;
    return s;
}

// ---- plate buckling ----

struct Kante {
    int c = 0, o = 0;  // compressed edge, other edge
};

// The edge of an internal panel that is the most compressed of the candidates; the first
// candidate stays on equal stresses.
Kante gedrücktekante(std::span<const float> sigma, std::initializer_list<Kante> kandidaten) {
    Kante k = *kandidaten.begin();
    for (const Kante& n : kandidaten)
        if (punktwert(sigma, n.c) < punktwert(sigma, k.c)) k = n;
    return k;
}

// One compressed panel of an end carriage; a panel in tension at its edge has no row, and nor
// has one without stress where the variant proves none. A panel without width, thickness or
// yield strength fails where the variant checks its plates.
void beulfeld(const Kopfträgerprüfwerte& w, const Beulvariante& v, const Kante& k, float fy,
              float b, float t, bool kragplatte, Kopfträgerbeulbefund& befund) {
    const float sc = punktwert(w.sigma, k.c), so = punktwert(w.sigma, k.o);
    if (sc > 0 || (sc == 0 && v.grenzenullohnerandspannung)) return;
    Kopfträgerbeulfeld f;
    f.c = k.c, f.o = k.o, f.sigma = sc;
    if (!v.blechprüfen || (fy > 0 && b > 0 && t > 0)) {
        if (kragplatte) {
            const Kragplattengrenze g = kragplattengrenze(fy, b, t, sc, so, v);
            f.R = g.R;
            f.programmierfehler = g.programmierfehler;
        } else {
            f.R = beulwertberechnen(fy, b, t, sc, so, v).R;
        }
    }
    const float s = std::abs(sc);
    f.gültig = f.R > 0 && alleendlich({s, f.R});
    f.versagt = !f.gültig || s > f.R;
    befund.versagt = befund.versagt || f.versagt;
    befund.felder.push_back(f);
}

}  // namespace

Kopfträgermisesbefund kastenmisesbefund(const Kopfträgerprüfwerte& w, bool nurMax) {
    return misesbefund(w, std::min<int>(w.punktanzahl, 6), kastenregel, nurMax);
}

Kopfträgermisesbefund hängekranmisesbefund(const Kopfträgerprüfwerte& w, bool nurMax) {
    return misesbefund(w, w.punktanzahl, hängekranregel, nurMax);
}

Kopfträgernahtwerte kopfträgernahtverhältnis(const Kopfträgerprüfwerte& w, bool hängekran, int i) {
    Kopfträgernahtwerte n;
    const auto p = nahtpunkt(w, hängekran, i);
    if (!p || throat(w, *p) == 0) return n;
    n.geprüft = true;
    n.a = std::min(throat(w, *p), static_cast<float>(0.7 * std::min(p->t1, p->t2)));
    n.tauR = static_cast<float>(statics::widerstandsgrenze(0.6 * p->fyTau));
    n.sigmaR = statics::widerstandsgrenzerechnen(p->fySigma);
    const float s = punktwert(w.sigma, i), t = punktwert(w.tau, i);
    n.gültig = n.a > 0 && p->t > 0 && n.tauR > 0 && n.sigmaR > 0 && alleendlich({s, t});
    if (n.gültig) {
        const auto f = static_cast<float>(static_cast<double>(p->t) / n.a);
        n.tauw = static_cast<float>(static_cast<double>(t) * f);
        const double tq = std::abs(n.tauw) / static_cast<double>(n.tauR);
        const double sq = std::abs(s) / static_cast<double>(n.sigmaR);
        n.U = static_cast<float>(statics::nahtverhältnis(sq, tq));
        n.gültig = alleendlich({n.tauw, n.U});
    }
    n.versagt = !n.gültig || std::abs(n.tauw) > n.tauR || std::abs(s) > n.sigmaR || n.U > 1.0f;
    return n;
}

Kopfträgerverhältnisbefund kopfträgerverhältnisbefund(const Kopfträgerprüfwerte& w, bool hängekran,
                                                      bool nurMax) {
    Kopfträgerverhältnisbefund b;
    b.gedruckt = nahtblock(w, hängekran);
    if (!b.gedruckt) return b;
    const std::vector<int> punkte = nahtpunkte(w, hängekran);
    std::vector<bool> zeile(9, !nurMax);
    Größter tau, sigma, summe;
    for (const int i : punkte) {
        const Kopfträgernahtwerte n = kopfträgernahtverhältnis(w, hängekran, i);
        const float s = punktwert(w.sigma, i);
        if (n.versagt) zeile[i] = true;
        tau.prüfe(std::abs(n.tauw), i);
        sigma.prüfe(std::abs(s), i);
        summe.prüfe(
            static_cast<float>(static_cast<double>(n.tauw) * n.tauw + static_cast<double>(s) * s),
            i);
    }
    for (const Größter& g : {tau, sigma, summe}) zeile[g.punkt] = true;
    for (const int i : punkte) {
        if (!zeile[i]) continue;
        const Kopfträgernahtwerte n = kopfträgernahtverhältnis(w, hängekran, i);
        b.versagt = b.versagt || n.versagt;
        b.punkte.push_back({i, punktwert(w.sigma, i), n});
    }
    return b;
}

Kopfträgerschubbefund kopfträgerschubbefund(const Kopfträgerprüfwerte& w, bool hängekran,
                                            bool nurMax) {
    Kopfträgerschubbefund b;
    b.gedruckt = nahtblock(w, hängekran);
    if (!b.gedruckt) return b;
    const std::vector<int> punkte = nahtpunkte(w, hängekran);
    std::vector<bool> zeile(9, !nurMax);
    Größter tau;
    for (const int i : punkte) {
        const Kopfträgerschubwert s = schubwert(w, *nahtpunkt(w, hängekran, i), i);
        if (s.versagt) zeile[i] = true;
        tau.prüfe(std::abs(s.tauw), i);
    }
    zeile[tau.punkt] = true;
    for (const int i : punkte) {
        if (!zeile[i]) continue;
        const Kopfträgerschubwert s = schubwert(w, *nahtpunkt(w, hängekran, i), i);
        b.versagt = b.versagt || s.versagt;
        b.punkte.push_back({i, s});
    }
    return b;
}

Kopfträgerbeulbefund kastenbeulbefund(const Kopfträgerprüfwerte& w, const Beulvariante& v) {
    struct Feld {
        float b, t;
        int p1, p2, gleich;
    };
    const Feld felder[] = {{w.steghöhekt, w.stegdickekt, 1, 2, 2},
                           {w.steghöhekt, w.stegaussenkt, 3, 4, 4},
                           {w.schottbreitekt, w.ogurtdickekt, 2, 4, 2}};
    Kopfträgerbeulbefund b;
    for (const Feld& f : felder) {
        const float s1 = punktwert(w.sigma, f.p1), s2 = punktwert(w.sigma, f.p2);
        Kante k;
        k.c = s1 < s2 ? f.p1 : (s2 < s1 ? f.p2 : f.gleich);
        k.o = k.c == f.p1 ? f.p2 : f.p1;
        beulfeld(w, v, k, w.fystegkt, f.b, f.t, false, b);
    }
    return b;
}

Kopfträgerbeulbefund hängekranbeulbefund(const Kopfträgerprüfwerte& w, const Beulvariante& v) {
    const auto sg = w.sigma;
    Kopfträgerbeulbefund b;
    const auto innen = [&](float fy, float breite, float t, const Kante& k) {
        beulfeld(w, v, k, fy, breite, t, false, b);
    };
    // Internal panels: the most compressed of their edges, where the pair 4/3 or 8/7 alone
    // would leave a panel compressed only at 3 or 7 unproved.
    innen(w.fystegkt, w.steghöhekt, w.stegdickekt,
          gedrücktekante(sg, {{4, 3}, {8, 7}, {3, 4}, {7, 8}}));
    if (w.hkttyp == 3) {
        // The outstand keeps its edge roles: 2 (or 6) at the free edge.
        Kante k{2, 4};
        if (punktwert(sg, 6) < punktwert(sg, 2)) k = {6, 8};
        beulfeld(w, v, k, w.fyogurtkt, w.schottbreitekt, w.ogurtdickekt, true, b);
    } else {
        innen(w.fyogurtkt, w.schottbreitekt, w.ogurtdickekt,
              gedrücktekante(sg, {{2, 4}, {6, 8}, {4, 2}, {8, 6}}));
    }
    if (w.hkttyp == 2)
        innen(w.fystegaussenkt, w.schottbreitekt, w.stegaussenkt,
              gedrücktekante(sg, {{2, 1}, {6, 5}, {1, 2}, {5, 6}}));
    return b;
}

}  // namespace torvel::project
