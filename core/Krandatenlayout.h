#pragma once
// The block lengths of the crane-data file Krandaten in the two project families: every
// reader and writer of the file walks it by these numbers.

namespace torvel::core {

// Items of the crane-data file around its two mass tables.
struct Krandatenblöcke {
    int werte;                // numbers after editor and date
    int katzen;               // trolley slots: a name and two flags each
    int einzelmassefelder;    // a description and the numbers of a point mass
    int streckenmassefelder;  // a description and the numbers of a distributed mass
    int führungsflags;        // after the end-carriage name
    int restzahlen;           // numbers after the one text of the tail
    int zahlenvortext;        // numbers of the tail before that text
};

inline constexpr Krandatenblöcke einträgerblöcke{3, 3, 5, 6, 3, 3, 1};
inline constexpr Krandatenblöcke zweiträgerblöcke{4, 3, 6, 7, 3, 3, 0};

}  // namespace torvel::core
