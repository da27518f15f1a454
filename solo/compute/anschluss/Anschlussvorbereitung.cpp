/*
 * Picks the connection's fixed values by kind, variant and edition; anschlussvorbereitung calls
 * the helpers and limits a copy of the throats, so the input stays unchanged.
 */
#include "solo/compute/anschluss/Anschlussvorbereitung.h"

namespace torvel::solo::statik {

using core::Krantyp;

float anschlusshebel(const Anschlusshebel& h) {
    if (h.krantyp == Krantyp::einträgerHängekran) return h.zhebel1;
    if (h.krantyp == Krantyp::einträgerUntergurtkatze) return h.lichtehöhe + h.kthöhe;
    return 0;
}

Zugwiderstand zugwiderstand(const std::array<float, 3>& ft1rd, const std::array<float, 3>& ft2rd) {
    // Only element 1 is compared, but the whole array is taken, so element 2 of the chosen one may
    // be the larger of the two.
    if (ft1rd[1] > ft2rd[1]) return {ft2rd, "Ft2,Rd"};
    return {ft1rd, "Ft1,Rd"};
}

void anschlussnahtbegrenzen(std::array<float, 4>& anschlussnaht, float t10, float t12,
                            float tnaht3) {
    // With t10 = 10, t12 = 8 and tnaht3 = 12 the caps are 7 and 8.4; elements 0 and 3 stay as they
    // are.
    if (tnaht3 > t12) t12 = tnaht3;
    const float a1 = 0.7f * t10, a2 = 0.7f * t12;
    if (a1 < anschlussnaht[1]) anschlussnaht[1] = a1;
    if (a2 < anschlussnaht[2]) anschlussnaht[2] = a2;
}

Anschlussvorbereitung anschlussvorbereitung(const Anschlussgrundwerte& d) {
    Anschlussvorbereitung v;
    const int16_t k = d.hebel.ktanschluss;
    v.gammars = 1.1f * d.gammarsbasis;
    v.zug = zugwiderstand(d.ft1rd, d.ft2rd);
    v.anschlussnaht = d.anschlussnaht;
    // The size check guards front() and back(), which are undefined on an empty vector. A single
    // row spans 0.
    if (k == 0 && d.anschlussart != 4 && d.reihenlage.size() >= 1) {
        const float h = d.hebel.kthöhe - d.ogurtdickekt - d.ugurtdickekt - d.gitterwert7;
        v.reihenzuweit = d.reihenlage.back() - d.reihenlage.front() > h;
    }
    if (d.anschlussart != 4)
        v.schraubengültig =
            k == 1 ? project::schraubenkräfteverteilen(d.bild, d.Richtung, d.nur1spalte == 1,
                                                       d.hebel.krantyp, v.schraubenfaktor1,
                                                       v.schraubenfaktor2, project::einträgerbild)
                   : project::schraubenbildkennwerte(d.bild, k, v.schraubenfaktor1,
                                                     project::einträgerbild);
    if (k != 1 && !d.v2025) anschlussnahtbegrenzen(v.anschlussnaht, d.t10, d.t12, d.tnaht3);
    return v;
}

}  // namespace torvel::solo::statik
