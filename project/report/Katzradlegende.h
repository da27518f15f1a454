#pragma once
// The factor legend under each load combination of the trolley-wheel proofs of both project
// programs: the dynamic factors Φ with the acceleration, then the partial factors γ with the
// risk coefficient, of one trolley.
#include <cstdint>
#include <string>

namespace torvel::project {

struct Katzradfaktoren {
    float fi2 = 0, fi2c = 0;
    float fi5 = 0;    // of the travel drives
    float fi5ka = 0;  // of the hoist drive, the case the A3 combination chose
    float fipos = 1, fiL = 0, fi7 = 0;
    float acc = 0;  // [m/s²]
    float risikowert = 1;
};

// gruppe 1 A, 2 B, 3 C. richtungsindex follows the index "5" of the travel-drive factor: the
// double-girder proof writes "x" or "y" by the governing travel, the single-girder one nothing.
// Font size 9 from the current line; CurrentY ends below the second line.
void faktorenlegendekatzrad(int16_t gruppe, int16_t kombination, const std::string& richtungsindex,
                            const Katzradfaktoren& f);

}  // namespace torvel::project
