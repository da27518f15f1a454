#pragma once
// One load combination of the girder or of a girder cantilever: the evaluator of groups A, B
// and C on the member's design-force table, and what the proofs take back from it.
#include <cstdint>

#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
#include "project/files/Antriebsleser.h"

namespace torvel::duo::statik {

struct Trägerkombination {
    int16_t brücke = 1;
    int16_t anzahlkatzen = 1;
    Kombinationsdaten daten;
    const project::Antriebswerte* antrieb = nullptr;
    float gesamtmasse = 0, gesamtlastmasse = 0;  // [kg]
    bool halle = true;
    float prüflaststatisch = 0, prüflastdynamisch = 0;  // factors
    float W = 0;             // the frame's wind value of group B (girder; 0 on cantilevers)
    int16_t windzeile = 11;  // the wind row that groups B and C3 combine
};

// The accelerations a1 and a of the group (set by the caller), and what C3 and C4 leave.
struct Kombinationsstand {
    float a1 = 0, a = 0;
    float adyn = 0;          // of the dynamic test load
    float fi7 = 0, weg = 0;  // of the crane buffers in C4
};

// Runs the evaluator of combination `nummer` of group 1 (A), 2 (B) or 3 (C); false for C1
// without any φ2,C and for numbers without an evaluator.
template <class Tafel>
bool trägerkombination(int16_t gruppe, int16_t nummer, const Trägerkombination& k, Tafel& T,
                       const Maßgebendesrad& rad, Radlastvektor& R, Kombinationsstand& s) {
    const project::Antriebswerte& w = *k.antrieb;
    const float gn = k.daten.risikobeiwert;
    const int16_t n = k.anzahlkatzen;
    if (gruppe == 1) {
        if (nummer == 1) kombiA1Träger(k.daten, T, rad, R, w.acc);
        if (nummer == 3) kombiA3Träger(k.daten, T, rad, R, w.beschleunigung);
        return nummer == 1 || nummer == 3;
    }
    if (gruppe == 2) {
        if (nummer == 1) kombiB1Träger(k.brücke, k.daten, T, rad, k.W, R, s.a1, k.windzeile);
        if (nummer == 3) kombiB3Träger(k.brücke, k.daten, T, rad, k.W, R, s.a, k.windzeile);
        return nummer == 1 || nummer == 3;
    }
    const float gm = k.gesamtmasse, gl = k.gesamtlastmasse;
    switch (nummer) {
        case 1:
            if (!mitC1(k.daten.katzen)) return false;
            kombiC1Träger(n, T, rad, R, k.daten.katzen, gn);
            return true;
        case 3:
            s.adyn = 0;
            kombiC3Träger(k.brücke, n, T, rad, R, k.daten.katzen,
                          {k.halle, w.fi5kr, k.prüflaststatisch, 0, 1, k.windzeile}, gn);
            return true;
        case 4: {
            // The acceleration the crane's drive force gives with the dynamic test load.
            const double nenner = static_cast<double>(gl) * k.prüflastdynamisch + gm;
            s.adyn =
                nenner > 0
                    ? static_cast<float>((static_cast<double>(gl) + gm) * w.beschleunigung / nenner)
                    : 0.0f;
            kombiC3Träger(k.brücke, n, T, rad, R, k.daten.katzen,
                          {k.halle, w.fi5kr, k.prüflastdynamisch, s.adyn, 2, k.windzeile}, gn);
            return true;
        }
        case 5: {
            const KranpufferC4 p =
                kombiC4Träger(n, T, rad, R, project::kranpuffer(w), w.starreführung, gm, gl, gn);
            s.a = p.a;
            s.fi7 = p.fi7;
            s.weg = p.weg;
            return true;
        }
        case 6:
            kombiC6Träger(k.brücke, n, T, rad, R, w.fi5kr, k.daten.katzen, w.notverz, gn);
            return true;
        case 7:
            kombiC7Träger(n, T, rad, R, w.fiL, gn);
            return true;
        default:
            return false;
    }
}

}  // namespace torvel::duo::statik
