#pragma once
// The girder proof of the static chapter at the governing trolley position: its load cases,
// the combinations of groups A, B and C with their headings, factor legends and design
// forces, and per combination the stress, wheel-load, buckling and buffer proofs.
#include <cstdint>
#include <memory>
#include <string>

#include "project/report/Berichtslauf.h"
#include "project/report/Faktorenlegende.h"
#include "solo/compute/Statikkontext.h"
#include "solo/compute/Kombinationen.h"
#include "solo/report/statik/Kragarmnachweis.h"

namespace torvel::solo::statik {

// The combination builders' data and the crane buffers of the run, as every member's proof
// takes them.
Kombinationsdaten kombinationsdaten(const Statikkontext& k);
Kranpuffer kranpuffer(const Statikkontext& k);
// The factor legend's values; the accelerations are set per combination.
project::Legendenfaktoren legendenfaktoren(const Statikkontext& k);

// Combinations of a group: 3 in A and B, 8 in C.
int16_t anzahlkombinationen(int16_t gruppe);
// Index 2 of every group, C1 without any Φ2C and C8 are not proved.
bool kombinationentfällt(int16_t gruppe, int16_t lfindex, const Statikkontext& k);
// 15, or 16 when |Mx| of row 16 is larger (single precision; a tie keeps 15).
int16_t kombizeilewählen(const Schnittkrafttabelle& t);
// The heading of a combination other than C1: groups A and B with their travel direction
// (wechsel: the wind changed the acceleration and the combination is not the first), group C
// with the text of its kind and, for the angle trolley, the direction of the row proved.
std::string kombinationskopf(int16_t gruppe, int16_t lfindex, int16_t krantyp, int16_t kombizeile,
                             bool wechsel);
// The identification failed proofs carry: texts 360 and 361, the letter and the number of the
// label ("4" for C4, "3 (stat.)" and "3 (dyn.)" for the test loads).
std::string kombinationskennung(int16_t gruppe, int16_t lfindex);
// The crane's acceleration under the dynamic test load.
float prüflastbeschleunigung(const Statikkontext& k);

// The angle trolley's design wheel force from the combination's R (dead and hoist part of row
// 15 in R(1), R(2), of row 16 in R(3), R(4)) over the lever a0 of the governing trolley.
// 0 where a lever or the wheel count is 0.
float winkelradkraft(const Statikkontext& k, int16_t kombizeile, const Winkelkatzwerte& R);

// Buffer travel of C4: the line with text 260, and when the stroke exceeds umax text 261 in
// red at x 80 with a failure entry.
void pufferwegausgabe(float pufferwegkr, float umax, const std::string& fehlertext0,
                      project::Berichtslauf& lauf);

// The section head (position, load cases, wind, cantilever rows, factor legend) and every
// combination with its proofs. Sets fehlertext0 and the accelerations the later sections and
// the wheel proofs read (accw, beschleunigungw and their copies, beschleunigunglfc3,
// beschleunigungp, beschleunigungprad, fi7, gesamtwindlast, windmoment).
void trägernachweis(Statikkontext& k, project::Berichtslauf& lauf);

// The girder proof's stress, weld and buckling printers for the cantilever roots.
std::unique_ptr<Kragarmprüfer> kragarmprüfer(Statikkontext& k, project::Berichtslauf& lauf);

}  // namespace torvel::solo::statik
