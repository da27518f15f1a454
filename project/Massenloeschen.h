#pragma once
// The crane-data file without its mass rows, as the base-data page leaves it when the span
// is reduced.
#include <filesystem>

namespace torvel::project {

// Block lengths of a program's crane-data file.
struct Krandatenblöcke {
    int kranwerte = 4;       // numbers after editor and date
    int katzplätze = 3;      // trolley slots of a name and two flags
    int einzelfelder = 6;    // items of a single-mass row
    int streckenfelder = 7;  // items of a distributed-mass row
};

// Rewrites the file with every text quoted, numbers bare (empty as 0) and both mass counts
// 0 without rows; what follows the guide flags (one text and up to three numbers) passes
// through as far as the file goes. False, the file unchanged, when it is missing, ends
// before the guide flags or cannot be rewritten.
bool massenlöschen(const std::filesystem::path& krandaten, const Krandatenblöcke& blöcke);

}  // namespace torvel::project
