#pragma once
// Principle sketches of the end carriages on the current output object: fixed pictures in
// millimetres whose labels name the record's dimensions; the caller places them by moving
// ScaleLeft and ScaleTop.
#include <cstdint>

namespace torvel::database {

// Box end carriage of a kind (1 single-girder, 2 double-girder with 2 wheels, 3 with 4);
// hole flag 1 draws the connection holes; variant 0 all three connections A, B and C,
// 1 to 3 one of them at the place of A.
void zeichnekt(int16_t art, int16_t loch, int16_t variante);
// H-profile end carriage: 0 both arrangements, 1 " OS < D ", 2 " OS > D ".
void zeichnehprofkt(int16_t anordnung);
// Suspension-crane end carriage under the rail (positions 0 and 1); omit flag 1 leaves
// out the wheel pair.
void zeichnehktkasten(int16_t lage, int16_t weglassen);
// Suspension-crane end carriage beside the rail (positions 2 and 3).
void zeichnehktprofil(int16_t weglassen, int16_t lage);

}  // namespace torvel::database
