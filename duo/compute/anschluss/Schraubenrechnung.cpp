#include "duo/compute/anschluss/Schraubenrechnung.h"

namespace torvel::duo::statik {

namespace {

bool tafelnbilden(const Schraubennachweiswerte& w, Schraubennachweisergebnis& e) {
    const project::Anschlusswerte& s = w.anschluss;
    project::Schraubenbild b;
    b.p = s.p, b.m = s.m, b.z = s.koordinaten, b.z2 = s.koordinaten2, b.BL = s.BL, b.BLm = s.BLm;
    if (w.ktanschluss == 1)
        return project::schraubenkräfteverteilen(b, s.richtung, s.nureineSpalte == 1, w.krantyp,
                                                 e.T, e.Q);
    return project::schraubenbildkennwerte(b, w.ktanschluss, e.T);
}

}  // namespace

Schraubennachweisergebnis schraubenrechnung(const Schraubennachweiswerte& w) {
    Schraubennachweisergebnis e;
    e.gültig = tafelnbilden(w, e);
    if (!e.gültig) e.T = {}, e.Q = {};
    e.gammaRs = 1.1 * static_cast<double>(w.anschluss.lochfaktor);
    const bool erste = w.anschluss.Ft1[0] <= w.anschluss.Ft2[0];
    e.FtRd = erste ? w.anschluss.Ft1 : w.anschluss.Ft2;
    e.rdtext = erste ? "Ft1,Rd" : "Ft2,Rd";
    return e;
}

}  // namespace torvel::duo::statik
