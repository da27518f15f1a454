#include "project/report/Kopftraegerlinien.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"

namespace torvel::project {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int kNullwert = 399;  // print text: value cannot be proved
// Failure-list name of the weld blocks.
constexpr int kNaht = 364;

// The page-break test before a row and the row's y.
float zeilenanfang() {
    float y = 0;
    common::seitenumbruch(258, y);
    return static_cast<float>(ausgabe().CurrentY());
}

// ---- von Mises ----

// Limit group of a point: A, B, both (a type whose groups always merge) or none.
enum class Gruppe { A, B, beide, keine };
struct Misesregel {
    float fy = 0;
    Gruppe gruppe = Gruppe::keine;
};

Misesregel kastenregel(const Kopfträgerlinienwerte& w, int i) {
    if (i <= 2) return {w.fystegkt, Gruppe::A};
    return {w.fystegaussenkt, i <= 4 ? Gruppe::B : Gruppe::keine};
}

// Points above 8 fall under the rule of "all other points": group B with the web's fy.
Misesregel hängekranregel(const Kopfträgerlinienwerte& w, int i) {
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

struct Misespunkt {
    float sigma = 0, tau = 0, svm = 0, fRd = 0;
    bool gültig = false, versagt = false;
};

Misespunkt misespunkt(const Kopfträgerlinienwerte& w, const Misesregel& r, int i) {
    Misespunkt p;
    p.sigma = punktwert(w.sigma, i);
    p.tau = punktwert(w.tau, i);
    p.svm = vergleichsspannungrechnen(p.sigma, p.tau);
    p.fRd = grenzspannungrechnen(r.fy);
    p.gültig = p.fRd > 0 && alleendlich({p.sigma, p.tau, p.svm, p.fRd});
    p.versagt = !p.gültig || p.svm > p.fRd;
    return p;
}

struct Schlechtester {
    float grenze = 0, größt = -1.0f;
    int punkt = 0;
    void nimm(float fRd, float svm, int i) {
        grenze = fRd;
        if (svm > größt) größt = svm, punkt = i;
    }
};

template <class Regel>
void misesblock(const Kopfträgerlinienwerte& w, int n, Regel regel, Berichtsziel& ziel) {
    std::vector<Misespunkt> p(static_cast<std::size_t>(std::max(n, 0) + 1));
    std::vector<bool> zeile(p.size(), !ziel.nurMax);
    Schlechtester a, b;
    for (int i = 1; i <= n; ++i) {
        const Misesregel r = regel(w, i);
        p[i] = misespunkt(w, r, i);
        if (p[i].versagt) zeile[i] = true;
        if (r.gruppe == Gruppe::A || r.gruppe == Gruppe::beide) a.nimm(p[i].fRd, p[i].svm, i);
        if (r.gruppe == Gruppe::B || r.gruppe == Gruppe::beide) b.nimm(p[i].fRd, p[i].svm, i);
    }
    if (ziel.nurMax) {
        if (a.grenze == b.grenze) {
            if (a.größt >= b.größt)
                b = a;
            else
                a = b;
        }
        if (a.punkt > 0) zeile[a.punkt] = true;
        if (b.punkt > 0) zeile[b.punkt] = true;
    }
    bool versagt = false;
    for (int i = 1; i <= n; ++i) {
        if (!zeile[i]) continue;
        const float y = zeilenanfang();
        const Misespunkt& q = p[i];
        versagt = versagt || q.versagt;
        druckebei(0, y, "Pt " + std::to_string(i));
        if (!alleendlich({q.sigma, q.tau, q.svm})) {
            druckebei(12, y, drucktext(kNullwert));
            continue;
        }
        druckebei(12, y, "Sigma =");
        rechtsbündigbei(35, y, nachweismaske(q.sigma, "##,##0.0"));
        druckebei(42, y, "Tau =");
        rechtsbündigbei(65, y, nachweismaske(q.tau, "##,##0.0"));
        druckebei(79, y, "Sigma-vm =");
        rechtsbündigbei(108, y, nachweismaske(q.svm, "##,##0.0"));
        druckebei(115, y, q.versagt ? " > " : " <= ");
        if (!q.gültig) {
            druckebei(132, y, drucktext(kNullwert));
            continue;
        }
        const std::string grenze = nachweismaske(q.fRd, "##,##0.0");
        const auto anteil = static_cast<float>(100.0 * q.svm / q.fRd);
        auto& o = ausgabe();
        o.setCurrentY(y);
        o.setCurrentX(132 - o.TextWidth(grenze));
        o.Print(grenze + "   (" + nachweismaske(anteil, "##0.0") + "%)");
    }
    if (versagt) nachweisfehlerblock(ziel, w.misesfehlertext);
}

// ---- welds ----

struct Nahtpunkt {
    int naht = 0;          // weld 0 or 1
    float t = 0;           // plate of the weld factor
    float t1 = 0, t2 = 0;  // plates joined
    float fyTau = 0, fySigma = 0;
};

std::optional<Nahtpunkt> nahtpunkt(const Kopfträgerlinienwerte& w, bool hängekran, int i) {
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

float throat(const Kopfträgerlinienwerte& w, const Nahtpunkt& n) {
    return w.ktnaht[static_cast<std::size_t>(n.naht)];
}

std::vector<int> nahtpunkte(const Kopfträgerlinienwerte& w, bool hängekran) {
    std::vector<int> v;
    for (int i = 1; i <= (hängekran ? 8 : 4); ++i) {
        const auto n = nahtpunkt(w, hängekran, i);
        if (n && throat(w, *n) != 0) v.push_back(i);
    }
    return v;
}

// Empty line, page-break test and heading; a box end carriage without welds prints nothing.
bool nahtkopf(const Kopfträgerlinienwerte& w, bool hängekran) {
    if (!hängekran && w.ktnaht[0] == 0 && w.ktnaht[1] == 0) return false;
    nahtüberschrift();
    return true;
}

// The largest value so far and its point; a later point takes over on equal values.
struct Größter {
    float wert = 0;
    int punkt = 0;
    void prüfe(float v, int i) {
        if (v >= wert) wert = v, punkt = i;
    }
};

void verhältnisblock(const Kopfträgerlinienwerte& w, bool hängekran, Berichtsziel& ziel) {
    if (!nahtkopf(w, hängekran)) return;
    const std::vector<int> punkte = nahtpunkte(w, hängekran);
    std::vector<bool> zeile(9, !ziel.nurMax);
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
    bool versagt = false;
    for (const int i : punkte) {
        if (!zeile[i]) continue;
        const Kopfträgernahtwerte n = kopfträgernahtverhältnis(w, hängekran, i);
        const float y = zeilenanfang();
        versagt = versagt || n.versagt;
        druckebei(0, y, "Pt " + std::to_string(i));
        if (!n.gültig) {
            druckebei(9, y, drucktext(kNullwert));
            continue;
        }
        const float ta = std::abs(n.tauw), sa = std::abs(punktwert(w.sigma, i));
        druckebei(9, y, "Abs(Tau) =");
        rechtsbündigbei(40, y, nachweismaske(ta, "##,##0.0"));
        druckebei(40.5, y, ta > n.tauR ? " > " : " <= ");
        rechtsbündigbei(58, y, nachweismaske(n.tauR, "##,##0.0"));
        druckebei(65, y, "Abs(Sigma) =     " + nachweismaske(sa, "##,##0.0"));
        druckebei(98, y, sa > n.sigmaR ? " > " : " <= ");
        rechtsbündigbei(115, y, nachweismaske(n.sigmaR, "##,##0.0"));
        common::druckexy(123, y, drucktext(62) + "  " + nachweismaske(n.U, "#0.0##"));
        druckebei(162, y, n.U > 1.0f ? "  > 1.0" : " <= 1.0");
    }
    if (versagt) nachweisfehlerblock(ziel, kNaht);
}

struct Schubwert {
    bool gültig = false;
    float tauw = 0, v = 0;
    bool versagt = false;
};

Schubwert schubwert(const Kopfträgerlinienwerte& w, const Nahtpunkt& n, int i) {
    Schubwert s;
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

void schubblock(const Kopfträgerlinienwerte& w, bool hängekran, Berichtsziel& ziel) {
    if (!nahtkopf(w, hängekran)) return;
    const std::vector<int> punkte = nahtpunkte(w, hängekran);
    std::vector<bool> zeile(9, !ziel.nurMax);
    Größter tau;
    for (const int i : punkte) {
        const Schubwert s = schubwert(w, *nahtpunkt(w, hängekran, i), i);
        if (s.versagt) zeile[i] = true;
        tau.prüfe(std::abs(s.tauw), i);
    }
    zeile[tau.punkt] = true;
    bool versagt = false;
    for (const int i : punkte) {
        if (!zeile[i]) continue;
        const Schubwert s = schubwert(w, *nahtpunkt(w, hängekran, i), i);
        const float y = zeilenanfang();
        versagt = versagt || s.versagt;
        druckebei(0, y, "Pt " + std::to_string(i));
        if (!s.gültig) {
            druckebei(55, y, drucktext(kNullwert));
            continue;
        }
        druckebei(55, y, "Tau =");
        rechtsbündigbei(75, y, nachweismaske(hängekran ? std::abs(s.tauw) : s.tauw, "##,##0.0"));
        common::druckexy(85, y, drucktext(62) + "  " + nachweismaske(s.v, "###0.0##"));
        druckebei(130, y,
                  (s.v <= w.fyktnaht ? " <= " : " >   ") + nachweismaske(w.fyktnaht, "##,##0.0"));
    }
    if (versagt) nachweisfehlerblock(ziel, kNaht);
}

// ---- plate buckling ----

struct Kante {
    int c = 0, o = 0;  // compressed edge, other edge
};

std::string beullabel(int o, int c) {
    return drucktext(59) + "  (Pt" + std::to_string(o) + "-Pt" + std::to_string(c) +
           "):            Abs(Sigma-x) = ";
}

// One panel row: |σc| ending at xwert, the comparison from xvergleich.
void beulzeile(const Kante& k, float sc, float R, double xwert, double xvergleich, bool& versagt) {
    const float y = zeilenanfang();
    druckebei(0, y, beullabel(k.o, k.c));
    const float s = std::abs(sc);
    if (!(R > 0) || !alleendlich({s, R})) {
        druckebei(xvergleich, y, drucktext(kNullwert));
        versagt = true;
        return;
    }
    rechtsbündigbei(xwert, y, nachweismaske(s, "##,##0.0"));
    const bool hält = s <= R;
    if (!hält) versagt = true;
    const auto anteil = static_cast<float>(100.0 * s / R);
    druckebei(xvergleich, y,
              (hält ? "<=     " : " >     ") + nachweismaske(R, "##,##0.0") + "   (" +
                  nachweismaske(anteil, "##0.0") + "%)");
}

// The edge of an internal panel that is the most compressed of the candidates; the first
// candidate stays on equal stresses.
Kante gedrücktekante(std::span<const float> sigma, std::initializer_list<Kante> kandidaten) {
    Kante k = *kandidaten.begin();
    for (const Kante& n : kandidaten)
        if (punktwert(sigma, n.c) < punktwert(sigma, k.c)) k = n;
    return k;
}

// One compressed panel of an end carriage; a panel in tension at its edge is skipped, and so
// is one without stress where the program prints no line for it. A panel without width,
// thickness or yield strength fails where the program checks its plates.
void beulfeld(const Kopfträgerlinienwerte& w, const Kante& k, float fy, float b, float t,
              bool kragplatte, double xwert, double xvergleich, bool& versagt) {
    const float sc = punktwert(w.sigma, k.c), so = punktwert(w.sigma, k.o);
    if (sc > 0 || (sc == 0 && w.beulen.grenzenullohnerandspannung)) return;
    float R = 0;
    if (!w.beulen.blechprüfen || (fy > 0 && b > 0 && t > 0))
        R = kragplatte ? beulwertkragplatte(fy, b, t, sc, so, w.beulen)
                       : beulwertberechnen(fy, b, t, sc, so, w.beulen).R;
    beulzeile(k, sc, R, xwert, xvergleich, versagt);
}

}  // namespace

void vergleichsspannungausgabe3(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    misesblock(w, std::min<int>(w.punktanzahl, 6), kastenregel, ziel);
}

void kopfträgerspannungsausgabe(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    misesblock(w, w.punktanzahl, hängekranregel, ziel);
}

Kopfträgernahtwerte kopfträgernahtverhältnis(const Kopfträgerlinienwerte& w, bool hängekran,
                                             int i) {
    Kopfträgernahtwerte n;
    const auto p = nahtpunkt(w, hängekran, i);
    if (!p || throat(w, *p) == 0) return n;
    n.geprüft = true;
    n.a = std::min(throat(w, *p), static_cast<float>(0.7 * std::min(p->t1, p->t2)));
    n.tauR = static_cast<float>(0.6 * p->fyTau / 1.1);
    n.sigmaR = static_cast<float>(p->fySigma / 1.1);
    const float s = punktwert(w.sigma, i), t = punktwert(w.tau, i);
    n.gültig = n.a > 0 && p->t > 0 && n.tauR > 0 && n.sigmaR > 0 && alleendlich({s, t});
    if (n.gültig) {
        const auto f = static_cast<float>(static_cast<double>(p->t) / n.a);
        n.tauw = static_cast<float>(static_cast<double>(t) * f);
        const double tq = std::abs(n.tauw) / static_cast<double>(n.tauR);
        const double sq = std::abs(s) / static_cast<double>(n.sigmaR);
        n.U = static_cast<float>(tq * tq + sq * sq);
        n.gültig = alleendlich({n.tauw, n.U});
    }
    n.versagt = !n.gültig || std::abs(n.tauw) > n.tauR || std::abs(s) > n.sigmaR || n.U > 1.0f;
    return n;
}

void spannungsausgabe6(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    verhältnisblock(w, false, ziel);
}

void kopfträgerverhältnisausgabe(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    verhältnisblock(w, true, ziel);
}

void schubausgabe1(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    schubblock(w, false, ziel);
}

void schubausgabe2(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    schubblock(w, true, ziel);
}

void beulausgabe1(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    const float W = static_cast<float>(ausgabe().TextWidth(beullabel(0, 0)));
    struct Feld {
        float b, t;
        int p1, p2, gleich;
    };
    const Feld felder[] = {{w.steghöhekt, w.stegdickekt, 1, 2, 2},
                           {w.steghöhekt, w.stegaussenkt, 3, 4, 4},
                           {w.schottbreitekt, w.ogurtdickekt, 2, 4, 2}};
    bool versagt = false;
    for (const Feld& f : felder) {
        const float s1 = punktwert(w.sigma, f.p1), s2 = punktwert(w.sigma, f.p2);
        Kante k;
        k.c = s1 < s2 ? f.p1 : (s2 < s1 ? f.p2 : f.gleich);
        k.o = k.c == f.p1 ? f.p2 : f.p1;
        beulfeld(w, k, w.fystegkt, f.b, f.t, false, W + 15, W + 18, versagt);
    }
    if (versagt) beulfehlerblock(ziel.lauf, ziel.fehlertext0);
}

void beulausgabe2(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    if (w.beulen.gruppenüberschrift) ausgabe().Print(drucktext(58));
    const auto sg = w.sigma;
    bool versagt = false;
    const auto innen = [&](float fy, float b, float t, const Kante& k) {
        beulfeld(w, k, fy, b, t, false, 72, 75, versagt);
    };
    // Internal panels: the most compressed of their edges, where the pair 4/3 or 8/7 alone
    // would leave a panel compressed only at 3 or 7 unproved.
    innen(w.fystegkt, w.steghöhekt, w.stegdickekt,
          gedrücktekante(sg, {{4, 3}, {8, 7}, {3, 4}, {7, 8}}));
    if (w.hkttyp == 3) {
        // The outstand keeps its edge roles: 2 (or 6) at the free edge.
        Kante k{2, 4};
        if (punktwert(sg, 6) < punktwert(sg, 2)) k = {6, 8};
        beulfeld(w, k, w.fyogurtkt, w.schottbreitekt, w.ogurtdickekt, true, 72, 75, versagt);
    } else {
        innen(w.fyogurtkt, w.schottbreitekt, w.ogurtdickekt,
              gedrücktekante(sg, {{2, 4}, {6, 8}, {4, 2}, {8, 6}}));
    }
    if (w.hkttyp == 2)
        innen(w.fystegaussenkt, w.schottbreitekt, w.stegaussenkt,
              gedrücktekante(sg, {{2, 1}, {6, 5}, {1, 2}, {5, 6}}));
    if (versagt) beulfehlerblock(ziel.lauf, ziel.fehlertext0);
}

}  // namespace torvel::project
