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

}  // namespace

void kopfträgermisesblock(const Kopfträgermisesbefund& b, int16_t fehlertext, Berichtsziel& ziel) {
    for (std::size_t i = 1; i < b.punkte.size(); ++i) {
        if (!b.gedruckt[i]) continue;
        const float y = zeilenanfang();
        const Kopfträgermisespunkt& q = b.punkte[i];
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
    if (b.versagt) nachweisfehlerblock(ziel, fehlertext);
}

// ---- welds ----

void kopfträgerverhältnisblock(const Kopfträgerverhältnisbefund& b, Berichtsziel& ziel) {
    if (!b.gedruckt) return;
    nahtüberschrift();
    for (const Kopfträgerverhältnispunkt& p : b.punkte) {
        const Kopfträgernahtwerte& n = p.n;
        const float y = zeilenanfang();
        druckebei(0, y, "Pt " + std::to_string(p.punkt));
        if (!n.gültig) {
            druckebei(9, y, drucktext(kNullwert));
            continue;
        }
        const float ta = std::abs(n.tauw), sa = std::abs(p.sigma);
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
    if (b.versagt) nachweisfehlerblock(ziel, kNaht);
}

void kopfträgerschubblock(const Kopfträgerschubbefund& b, bool hängekran, float fyktnaht,
                          Berichtsziel& ziel) {
    if (!b.gedruckt) return;
    nahtüberschrift();
    for (const Kopfträgerschubpunkt& p : b.punkte) {
        const Kopfträgerschubwert& s = p.s;
        const float y = zeilenanfang();
        druckebei(0, y, "Pt " + std::to_string(p.punkt));
        if (!s.gültig) {
            druckebei(55, y, drucktext(kNullwert));
            continue;
        }
        druckebei(55, y, "Tau =");
        rechtsbündigbei(75, y, nachweismaske(hängekran ? std::abs(s.tauw) : s.tauw, "##,##0.0"));
        common::druckexy(85, y, drucktext(62) + "  " + nachweismaske(s.v, "###0.0##"));
        druckebei(130, y,
                  (s.v <= fyktnaht ? " <= " : " >   ") + nachweismaske(fyktnaht, "##,##0.0"));
    }
    if (b.versagt) nachweisfehlerblock(ziel, kNaht);
}

// ---- plate buckling ----

struct Kante {
    int c = 0, o = 0;  // compressed edge, other edge
};

namespace {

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
    kopfträgermisesblock(kastenmisesbefund(w, ziel.nurMax), w.misesfehlertext, ziel);
}

void kopfträgerspannungsausgabe(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    kopfträgermisesblock(hängekranmisesbefund(w, ziel.nurMax), w.misesfehlertext, ziel);
}

void spannungsausgabe6(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    kopfträgerverhältnisblock(kopfträgerverhältnisbefund(w, false, ziel.nurMax), ziel);
}

void kopfträgerverhältnisausgabe(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    kopfträgerverhältnisblock(kopfträgerverhältnisbefund(w, true, ziel.nurMax), ziel);
}

void schubausgabe1(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    kopfträgerschubblock(kopfträgerschubbefund(w, false, ziel.nurMax), false, w.fyktnaht, ziel);
}

void schubausgabe2(const Kopfträgerlinienwerte& w, Berichtsziel& ziel) {
    kopfträgerschubblock(kopfträgerschubbefund(w, true, ziel.nurMax), true, w.fyktnaht, ziel);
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
