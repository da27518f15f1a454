#include "project/report/Kopftraegerlinien.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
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

namespace {

std::string beullabel(int o, int c) {
    return drucktext(59) + "  (Pt" + std::to_string(o) + "-Pt" + std::to_string(c) +
           "):            Abs(Sigma-x) = ";
}

// One row a panel: |σc| ending at xwert, the comparison from xvergleich; then the failure
// block.
void beulzeilen(const Kopfträgerbeulbefund& b, double xwert, double xvergleich,
                Berichtsziel& ziel) {
    for (const Kopfträgerbeulfeld& f : b.felder) {
        if (f.programmierfehler) kragplattenfehler();
        const float y = zeilenanfang();
        druckebei(0, y, beullabel(f.o, f.c));
        if (!f.gültig) {
            druckebei(xvergleich, y, drucktext(kNullwert));
            continue;
        }
        const float s = std::abs(f.sigma);
        rechtsbündigbei(xwert, y, nachweismaske(s, "##,##0.0"));
        const auto anteil = static_cast<float>(100.0 * s / f.R);
        druckebei(xvergleich, y,
                  (f.versagt ? " >     " : "<=     ") + nachweismaske(f.R, "##,##0.0") + "   (" +
                      nachweismaske(anteil, "##0.0") + "%)");
    }
    if (b.versagt) beulfehlerblock(ziel.lauf, ziel.fehlertext0);
}

}  // namespace

void kopfträgerkastenbeulblock(const Kopfträgerbeulbefund& b, Berichtsziel& ziel) {
    const float W = static_cast<float>(ausgabe().TextWidth(beullabel(0, 0)));
    beulzeilen(b, W + 15, W + 18, ziel);
}

void kopfträgerhängebeulblock(const Kopfträgerbeulbefund& b, bool gruppenüberschrift,
                              Berichtsziel& ziel) {
    if (gruppenüberschrift) ausgabe().Print(drucktext(58));
    beulzeilen(b, 72, 75, ziel);
}

}  // namespace torvel::project
