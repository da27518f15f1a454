#pragma once
// The static proof of the girder-to-end-carriage connection: its fixed data (bolt factors,
// resistances, weld data and stresses per unit force) once, then per end carriage the
// connection forces from the end-carriage table and, for every load combination, the bolt
// and weld lines on the report's output object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Fenster.h"
#include "project/report/Berichtslauf.h"
#include "solo/compute/Anschlussvorbereitung.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"
#include "solo/report/statik/Kopftraegerkombination.h"
#include "solo/report/statik/Nachweispunkte.h"

namespace torvel::solo::statik {

// Rows 1 to 13 of the connection table C from the end-carriage table S of end carriage kt;
// rows 0, 14 to 16 are not touched.
void anschlusskräfte(const Schnittkrafttabelle& S, int16_t kt, const Anschlusshebel& h,
                     Schnittkrafttabelle& C);

// Everything the two connection sections read, by the set-up's names: the values the fixed
// data are computed from and what the proof prints beside them.
struct Anschlussdaten : Anschlussgrundwerte {
    // Weld stresses per unit force of component j at point i, [i][j], i = 1..10, j = 1..6;
    // not gültig: no weld line can pass.
    std::array<std::array<float, 7>, 11> nahtspannung{};
    bool nahtspannunggültig = false;
    Nachweisquerschnitt querschnitt;  // the girder end the sketch draws
    float fy12 = 0, fy10 = 0, fy8 = 0;
    // Trolley positions for the section heads.
    int16_t anzahlkatzen = 1;
    Radorte radort = {};
    int16_t führung = 0;
    common::Infofenster* fenster = nullptr;  // the window's own box for message 232
};

// The fixed data of the connection computed and printed from a new page; message 232 in the
// window's box when the bolt rows reach beyond the clear web height (the chapter goes on).
Anschlussvorbereitung anschlussdaten(const Anschlussdaten& d, project::Berichtslauf& lauf,
                                     int16_t& deltasumme);

// The proof of both end carriages (whatever the end-carriage choice printed) from sgr1 and
// sgr2; C is the connection table the proof works in.
void anschlussnachweis(const Anschlussdaten& d, const Anschlussvorbereitung& v,
                       const Kombinationswerte& w, const Schnittkrafttabelle& sgr1,
                       const Schnittkrafttabelle& sgr2, Schnittkrafttabelle& C,
                       project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax);

}  // namespace torvel::solo::statik
