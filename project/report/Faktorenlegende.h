#pragma once
// The legend of the dynamic and partial safety factors printed with each load combination of
// the member proofs of both project programs.
#include <array>
#include <cstdint>
#include <string>

#include "project/compute/Legendenfaktoren.h"

namespace torvel::project {

// Where the programs' legends differ.
struct Legendenform {
    // 1: in group C number 6 is a second buffer combination and the emergency stop and C7
    // move one number on (end carriage, connection, crane wheels).
    int16_t versatz = 0;
    // Suspension cranes of the single-girder program: γp1f after γp1 (group A 0.95, B 0.97,
    // C 1); group A leaves it out on the cantilever.
    bool p1f = false;
    bool p1fA = true;
    // Texts before the accelerations of groups A, B, C4 and C5, and before the emergency-stop
    // deceleration.
    std::string acc = "acc = ", accnot = "acc  =";
    // Group C: the item after Φ1 follows the value printed; otherwise it stands where it
    // would after "  =1.1".
    bool φ1eigen = false;
};

// The legend of combination kombination of the group at the current print position, font
// size 9, ending one empty line below. In group C, 3 and 4 are the static and the dynamic
// test load, 5 the crane buffers, 6 + versatz the emergency stop and 7 + versatz C7.
void faktorenlegende(int16_t gruppe, int16_t kombination, const Legendenfaktoren& f,
                     const Legendenform& form);

// The page-break test before a load combination's block: an empty line and the title at 14
// points, the legend's two lines at 9, then the test at `tabellengrenze` before the table. The
// block starts on a new page when its current line lies below `grenze` or its head would end
// below `tabellengrenze`, so that title, legend and table stand on one page. `zusatzzeilen`
// lines under the title (a buffer travel) count at 14 points.
void kombinationsumbruch(int16_t grenze, int16_t tabellengrenze, int zusatzzeilen = 0);

}  // namespace torvel::project
