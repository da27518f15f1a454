#pragma once
// The static proof of the girder-to-end-carriage connection printed: its fixed data (bolt
// factors, resistances, weld data and stresses per unit force) once, then per end carriage the
// connection forces and, for every load combination, the bolt and weld lines of
// solo/compute/anschluss/Anschlussbeweis on the report's output object.
#include <cstdint>

#include "common/Fenster.h"
#include "project/report/Berichtslauf.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/compute/anschluss/Anschluss.h"
#include "solo/report/statik/Kopftraegerkombination.h"
#include "solo/report/statik/Nachweispunkte.h"

namespace torvel::solo::statik {

// Everything the two connection sections read, by the set-up's names: the values the fixed
// data are computed from and what the proof prints beside them.
struct Anschlussdaten : Anschlussnachweisdaten {
    Nachweisquerschnitt querschnitt;         // the girder end the sketch draws
    common::Infofenster* fenster = nullptr;  // the window's own box for message 232
};

// The fixed data of the connection computed and printed from a new page; message 232 in the
// window's box when the bolt rows reach beyond the clear web height (the chapter goes on).
Anschlussvorbereitung anschlussdaten(const Anschlussdaten& d, project::Berichtslauf& lauf,
                                     int16_t& deltasumme);

// The proof of both end carriages (whatever the end-carriage choice printed) from sgr1 and
// sgr2; C is the connection table the proof works in; sgr1fern and sgr2fern the tables with
// the trolleys at the far end (anschlussbeweis).
void anschlussnachweis(const Anschlussdaten& d, const Anschlussvorbereitung& v,
                       const Kombinationswerte& w, const Schnittkrafttabelle& sgr1,
                       const Schnittkrafttabelle& sgr2, Schnittkrafttabelle& C,
                       project::Berichtslauf& lauf, int16_t& deltasumme, bool nurmax,
                       const Schnittkrafttabelle* sgr1fern = nullptr,
                       const Schnittkrafttabelle* sgr2fern = nullptr);

}  // namespace torvel::solo::statik
