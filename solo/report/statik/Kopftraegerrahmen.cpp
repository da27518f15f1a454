#include "solo/report/statik/Kopftraegerrahmen.h"

#include <array>

#include "project/compute/Kranbahnkraefte.h"

namespace torvel::solo::statik {

namespace {

void schräglauftabelle(const Schräglaufwerte& w, const Kranradlasten& K, int16_t variante,
                       Schräglauftabelle& tafel) {
    // Load situation 1: trolleys at end carriage 1; 2: at end carriage 2.
    std::array<std::array<float, 5>, 3> Q{};
    for (int j = 1; j <= 4; ++j) {
        Q[1][static_cast<size_t>(j)] = K(j, 0) + K(j, 1) + K(j, 2);
        Q[2][static_cast<size_t>(j)] = K(j, 0) + K(j, 3) + K(j, 4);
    }
    std::array<std::array<float, 6>, 3> y{};
    float alpha = 0;
    project::schräglaufrechnen(Q, w.spurspiel, w.schienenkopf, w.reibwert0, w.stützweite,
                               w.radstand, w.führung, w.führungsweite, w.koppelung, w.antriebsindex,
                               y, alpha, variante);
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 6; ++j) tafel[i][j] = y[i][j];
}

}  // namespace

void kopfträgerrahmenrechnen(const Kopfträgerrahmendaten& d, Kranradlasten& kranradlast,
                             Kopfträgerrahmen& e) {
    Rahmendaten r = d.rahmen;
    for (float& z : e.radlastzusatz) z = 0;
    if (r.krantyp == 2) {
        // The suspension end carriage's own wheel loads; the frame adds them back in pass 1.
        for (int w = 1; w <= 4; ++w) {
            e.radlastzusatz[w] = kranradlast(w, 0);
            kranradlast(w, 0) = 0;
        }
    }
    for (int k = 0; k < 5; ++k) r.radlastzusatz[k] = e.radlastzusatz[k];
    Endwinddaten wind = d.wind;
    for (int kt = 1; kt <= 2; ++kt) {
        r.kt = kt;
        rahmenrechnen(r, e.rahmenlasten, e.pufferweg, kranradlast);
        if (!d.hallenbetrieb) {
            wind.kt = kt;
            auflagerkräfte2(wind, e.rahmenlasten);
        }
        Schnittkrafttabelle& sgr = kt == 1 ? e.sgr1 : e.sgr2;
        for (int c = 0; c < Schnittkrafttabelle::komponenten; ++c)
            for (int z = 1; z <= 15; ++z) sgr(c, z) = e.rahmenlasten(c, z);
    }
    schräglauftabelle(d.schräglauf, kranradlast, 1, e.schräglauftabelle1);
    schräglauftabelle(d.schräglauf, kranradlast, 2, e.schräglauftabelle2);
}

void kopfträgerlastfälle(Lastfalldaten d, Kopfträgerrahmen& r, Kopfträgerlastfälle& e) {
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 6; ++j) {
            d.schräglauftabelle1[i][j] = r.schräglauftabelle1[i][j];
            d.schräglauftabelle2[i][j] = r.schräglauftabelle2[i][j];
        }
    for (int kt = 1; kt <= 2; ++kt) {
        d.kt = kt;
        lastfalltabelle(d, e.sgrktA[kt], e.sgrktB[kt], r.sgr1, r.sgr2, e.zhebelkt,
                        e.Deltaradkraftkt);
    }
}

}  // namespace torvel::solo::statik
