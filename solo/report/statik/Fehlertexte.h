#pragma once
// Failure texts of the end-carriage and connection proofs and the heading of the connection
// proof tables.
#include <cstdint>
#include <string>

namespace torvel::solo::statik {

// fehlertext followed by the number the chapter prints for running number lfindex of a
// group: 4 shows 3 (both test loads), 5 and 6 show 4 (both buffers), 7 shows 6, 8 shows 7;
// any other number itself.
void fehlertextindex(const std::string& fehlertext, std::string& fehlertext0, int16_t lfindex);

// The heading block of the connection proof: chapter and section title, the load directions
// (ktanschluss 1: Richtung 1 −Y and +X, only −Y with nur1spalte 1; Richtung 2 −X and +Y;
// other kinds −Z and +Y), column titles and row labels. cy becomes the y of the first row.
// Leaves ScaleLeft at −20 and the font size at 10.
void ktatext1(int16_t ktanschluss, int16_t Richtung, int16_t nur1spalte, float& cy);

}  // namespace torvel::solo::statik
