#pragma once
// The sections of the static chapter after the girder proof, fed from the run's record: the
// cantilever, end-carriage and connection proofs and the wheel proofs. Each builds its
// section's input from the record (the end carriages' frame and the proofs' inputs in
// solo/compute) and writes back what later sections read.
#include <cstdint>

#include "solo/compute/kopftraeger/Kopftraeger.h"
#include "solo/compute/statik/Statik.h"
#include "solo/report/statik/Anschlussnachweis.h"
#include "solo/report/statik/Katzradstatik.h"
#include "solo/report/statik/Kopftraegerkombination.h"
#include "solo/report/statik/Kopftraegernachweis.h"
#include "solo/report/statik/Kragarmnachweis.h"
#include "solo/report/statik/Kranradstatik.h"

namespace torvel::solo::statik {

// The combination values of the end-carriage, connection and cantilever proofs.
Kombinationswerte kombinationswerte(const Statikkontext& k);

// The cantilever proof of a suspension crane with cantilevers, on the girder proof's
// printers; fills kragarmtabelle and sets boolkragarm.
void kragarmnachweis(Statikkontext& k, project::Berichtslauf& lauf, int16_t& deltasumme);

// The connection as the set-up read it: bolt pattern and resistances from the connection file
// (its first grid value BL is the connection length), the weld stresses per unit force of a
// welded girder end (connection types other than 1) and the girder-end sketch with its axis
// at the weld group's centroid.
Anschlussdaten anschlussdaten(const Statikkontext& k);
// The connection's fixed data, then the proof of both end carriages from sgr1 and sgr2; the
// fit check's message in the window's box.
void anschlussnachweis(Statikkontext& k, project::Berichtslauf& lauf, int16_t& deltasumme,
                       common::Infofenster* fenster);

// The wheel proofs' inputs: the connection forces of both end carriages, the run's factors
// and accelerations.
Kranradstatikeingaben kranradstatikeingaben(const Statikkontext& k);
Katzradstatikeingaben katzradstatikeingaben(const Statikkontext& k);

// The crane-wheel proof (fi2, fi3 come back from the runway loads into the record), then the
// trolley-wheel proof; each only when the project holds its wheel file.
void radnachweise(Statikkontext& k, const Statikauftrag& a, project::Berichtslauf& lauf,
                  int16_t& deltasumme);

}  // namespace torvel::solo::statik
