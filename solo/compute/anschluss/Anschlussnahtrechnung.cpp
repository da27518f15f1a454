/*
 * Maps the connection's and girder's values onto the weld group's input and returns its unit
 * stresses, or the girder's axis height when no group results.
 */
#include "solo/compute/anschluss/Anschlussnahtrechnung.h"

#include <algorithm>

namespace torvel::solo::statik {

Anschlussnahtergebnis anschlussnahtrechnung(const Anschlussspannungswerte& e) {
    project::Endnahtwerte n;
    n.aF = e.aF, n.aS = e.aS;
    n.bo = e.bo, n.bu = e.bu, n.to = e.to, n.tu = e.tu;
    n.hA = e.anschlussart == 4 ? e.kthöhe : e.HS;
    n.bi = e.bi, n.ts = e.ts, n.winkel = e.stegwinkel, n.H = e.H;
    n.aA = e.aA;
    Anschlussnahtergebnis r;
    // Set before the group is tried, so hw holds even when gültig stays false.
    r.hw = std::min(n.hA, n.H);
    r.zc = e.z;
    project::Nahtgruppe gruppe;
    if (e.ktanschluss != 1 && project::nahtspannungen(n, e.v2025, gruppe)) {
        r.P = gruppe.P;
        r.gültig = true;
        r.zc = gruppe.zs;
    }
    return r;
}

}  // namespace torvel::solo::statik
