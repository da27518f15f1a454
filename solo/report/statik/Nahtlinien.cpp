#include "solo/report/statik/Nahtlinien.h"

#include "project/report/Anschlusslinien.h"
#include "project/report/Kopftraegerlinien.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::solo {

void spannungsausgabe2(const Winkelverhältniswerte& w, project::Berichtsziel& ziel) {
    project::Nahtwerte n;
    n.qtyp = 0;  // a single-web section: point 3 alone
    n.sigma = w.sigma, n.tau = w.tau;
    n.fy1 = w.fy1, n.fy2 = w.fy2;
    n.a = w.nahtdicke;
    n.w = w.durchgeschweisst, n.d = w.doppelkehlnaht;
    n.t1 = w.dicke1, n.t2 = w.dicke2, n.l = w.länge, n.F = w.kraft;
    project::spannungsausgabe2(n, ziel);
}

void spannungsausgabe1(const Profilnahtwerte& w, project::Berichtsziel& ziel) {
    // The shared weld takes the thinnest plate as its throat and the thinner of the others as
    // the plate of the shear stress: dicke1 stands in the throat's place.
    project::Nahtwerte n;
    n.punktanzahl = w.punktanzahl;
    n.tau = w.tau;
    n.a = w.dicke1, n.t1 = w.dicke2, n.t2 = w.dicke3;
    n.l = w.länge, n.F = w.kraft;
    n.fw = w.fybrnaht;
    n.sigmagrenz = w.sigmagrenz;
    project::spannungsausgabe1(n, ziel, true);
}

void spannungsausgabe5(const Stegnahtwerte2025& w, project::Berichtsziel& ziel) {
    project::Stegnahtwerte n;
    n.variante = w.variante;
    n.tau = w.tau;
    n.sigmagrenz = w.sigmagrenz;
    n.F2 = w.kraft2, n.F6 = w.kraft6;
    n.a = w.nahtdicke, n.t1 = w.blechdicke;
    n.l1 = w.länge, n.l2 = w.abzug1, n.c = w.abzug2;
    n.fw = w.fybrnaht;
    project::spannungsausgabe5(n, ziel);
}

void spannungsausgabe6(const Kopfnahtwerte& w, project::Berichtsziel& ziel) {
    project::Kopfträgerlinienwerte k;
    k.sigma = w.sigma, k.tau = w.tau;
    k.fystegkt = w.fy1, k.fystegaussenkt = w.fy2;
    k.ktnaht = {w.nahtdicke1, w.nahtdicke2};
    k.ktnahttyp = {w.nahtart1, w.nahtart2};
    k.stegdickekt = w.blechdicke1, k.stegaussenkt = w.blechdicke2;
    k.ogurtdickekt = w.gegendicke24, k.ugurtdickekt = w.gegendicke13;
    project::spannungsausgabe6(k, ziel);
}

void schubausgabe2(const Hängekopfnahtwerte& w, project::Berichtsziel& ziel) {
    project::Kopfträgerlinienwerte k;
    k.tau = w.tau;
    k.hkttyp = w.variante;
    k.ktnaht = {w.nahtdicke1, w.nahtdicke2};
    k.stegdickekt = w.blechdicke1, k.stegaussenkt = w.blechdicke2;
    k.fyktnaht = w.fyktnaht;
    project::schubausgabe2(k, ziel);
}

namespace {

// The row's forces; without a table or with a row outside it nothing can be proved.
project::Anschlusspunktwerte anschlusspunkte(const Anschlussnahtzeile& z) {
    project::Anschlusspunktwerte p;
    p.P = z.einheitsspannungen;
    p.interaktionsmaske = "#0.0##";
    p.tafelgültig =
        z.schnittkräfte != nullptr && z.zeile >= 0 && z.zeile < Schnittkrafttabelle::zeilen;
    if (p.tafelgültig)
        for (int k = 0; k < Schnittkrafttabelle::komponenten; ++k)
            p.F[static_cast<std::size_t>(k)] = (*z.schnittkräfte)(k, z.zeile);
    return p;
}

}  // namespace

void spannungsausgabe7(float& y, const Anschlussnahtzeile& z, float fy, float fyB, float fyC,
                       int16_t nahtflag, project::Berichtsziel& ziel) {
    project::Anschlusspunktwerte p = anschlusspunkte(z);
    p.fysteg1 = fy, p.fyog = fyB, p.fyug = fyC;
    p.durchgeschweisst[1] = nahtflag;
    project::spannungsausgabe7(y, p, ziel);
}

void spannungsausgabe8(float& y, const Anschlussnahtzeile& z, float vergleichsgrenze, float fysteg,
                       float fyog, float fyug, project::Berichtsziel& ziel) {
    project::Anschlusspunktwerte p = anschlusspunkte(z);
    p.fysteg1 = fysteg, p.fyog = fyog, p.fyug = fyug;
    p.fdanschluss = vergleichsgrenze;
    project::spannungsausgabe8(y, p, ziel);
}

}  // namespace torvel::solo
