#pragma once
// The crane data rewritten without their mass rows, as a reduced span makes them void.
#include <filesystem>

namespace torvel::project {

// Items of the crane-data file around its two mass tables; the programs differ in them.
struct Krandatenblöcke {
    int werte = 4;                // numbers after editor and date
    int katzen = 3;               // trolley slots: a name and two flags each
    int einzelmassefelder = 6;    // a description and five numbers per row
    int streckenmassefelder = 7;  // a description and six numbers per row
    int führungsflags = 3;        // after the end-carriage name
    int restzahlen = 3;           // after the one text that may follow
};

// Rewrites the file item by item in the quoted-record form (texts quoted, numbers bare with
// an empty one as 0, flags #TRUE#/#FALSE#), both mass tables as the count 0. Through a
// temporary file: false (file short or damaged, or not writable) leaves it as it was.
bool massenlöschen(const std::filesystem::path& krandaten, const Krandatenblöcke& b = {});

}  // namespace torvel::project
