#pragma once
// The legend of the dynamic and partial safety factors printed with each load combination
// of the member proofs.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "project/files/Antriebsleser.h"
#include "project/files/Katzsatz.h"
#include "project/report/Faktorenlegende.h"

namespace torvel::duo::statik {

using project::gruppeA;
using project::gruppeB;
using project::gruppeC;
using project::Legendenfaktoren;

// The name of a slot in the failure list ("A1", "C3" for both test loads, "C4" for both
// buffer slots, "B5" for slot 9 of group B); empty for a slot without combination.
std::string kombinationsname(int16_t gruppe, int16_t kombination);

// What every member proof's legend takes alike: φ2, φ2,C and φ5 of the first anzahlkatzen
// trolleys, φ5, φL and the emergency-stop deceleration of the drive, the class factor, the
// hall and γn. The caller adds φ7 and the accelerations.
Legendenfaktoren legendenfaktoren(std::span<const project::Katzwerte> katzen, int16_t anzahlkatzen,
                                  const project::Antriebswerte& antrieb, float klassenfaktor,
                                  bool hallenbetrieb, float risikobeiwert);

// The legend of combination kombination of the group at the current print position, font
// size 9, ending one empty line below. In group C, 3 and 4 are the static and the dynamic
// test load, 5 the crane buffers; with versatz 1 number 6 is a second buffer combination
// and C6 (emergency stop) and C7 move one number on.
void faktorenlegende(int16_t gruppe, int16_t kombination, const Legendenfaktoren& f,
                     int16_t versatz);

}  // namespace torvel::duo::statik
