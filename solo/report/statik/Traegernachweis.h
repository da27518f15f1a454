#pragma once
// The girder proof of the static chapter at the governing trolley position: its load cases,
// the combinations of groups A, B and C with their headings, factor legends and design
// forces, and per combination the stress, wheel-load, buckling and buffer proofs.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Krantyp.h"
#include "project/report/Berichtslauf.h"
#include "project/report/Faktorenlegende.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/report/statik/Kragarmnachweis.h"

namespace torvel::solo::statik {

// The factor legend's values; the accelerations are set per combination.
project::Legendenfaktoren legendenfaktoren(const Statikkontext& k);

// The heading of a combination other than C1: groups A and B with their travel direction
// (wechsel: the wind changed the acceleration and the combination is not the first), group C
// with the text of its kind and, for the angle trolley, the direction of the row proved.
std::string kombinationskopf(int16_t gruppe, int16_t lfindex, core::Krantyp krantyp,
                             int16_t kombizeile, bool wechsel);
// B5's heading: text 173 with the travel of its skewing forces; the line under it: the
// trolleys' side, the end carriage that guides where either could, and text 494 for the crane
// skewing the other way.
std::string schräglaufkopf(const Schräglaufvariante& v);
std::string schräglaufvariantetext(const Schräglaufvariante& v);
// The identification failed proofs carry: texts 360 and 361, the letter and the number of the
// label ("4" for C4, "5" for B5, "3 (stat.)" and "3 (dyn.)" for the test loads).
std::string kombinationskennung(int16_t gruppe, int16_t lfindex);
// Buffer travel of C4 after the page-break test at 245 mm and an empty line: the travel
// against umax (project::pufferwegausgabe).
void pufferwegausgabe(float pufferwegkr, float umax, const std::string& fehlertext0,
                      project::Berichtslauf& lauf);

// The girder proof computed (trägerbemessung) and printed: the section head (position, load
// cases, wind, cantilever rows, factor legend) and every combination with its proofs. Sets
// the accelerations the later sections and the wheel proofs read (accw, beschleunigungw and
// their copies, beschleunigunglfc3, beschleunigungp, beschleunigungprad, fi7, gesamtwindlast,
// windmoment).
void trägernachweis(Statikkontext& k, project::Berichtslauf& lauf);

// The girder proof's stress, weld and buckling printers for the cantilever roots.
std::unique_ptr<Kragarmprüfer> kragarmprüfer(Statikkontext& k, project::Berichtslauf& lauf);

}  // namespace torvel::solo::statik
