/*
 * Fills the caption fields of a section input set with fixed German texts, so tests can use the
 * inputs without building the page.
 */
#pragma once
// The section page's captions as its control table gives them, which name the empty inputs in
// the list of missing values.
#include <cstddef>

#include "solo/pages/Querschnittssatz.h"

namespace torvel::solo::test {

// Sets captions only and leaves the typed values alone, so it may run before or after they are
// filled. A caption's position is its input's index: entry 4, "Steghöhe", belongs to Abmessung[4].
inline void standardbeschriftung(Querschnittseingaben& s) {
    const char* labels[] = {"Obergurtbreite",
                            "Obergurtdicke",
                            "Untergurtbreite",
                            "Untergurtdicke",
                            "Steghöhe",
                            "Stegdicke",
                            "Stegdicke1",
                            "Schottbreite unten",
                            "Dicke",
                            "Abstand",
                            "Hoch",
                            "Breit",
                            "StegOG",
                            "StegUG",
                            "Stegwinkel",
                            "Shmass",
                            "Hoch2",
                            "Breit2",
                            "Shmass",
                            "Steghöhe2",
                            "Stegdicke2",
                            "SekFlBr",
                            "Nahtmaterial",
                            "StWk2",
                            "StWk3",
                            "%",
                            "H-Prof.",
                            "[°]",
                            "effektive Naht",
                            "fy ",
                            "[ N/mm**2 ]"};
    // The target's size sets the loop's end, so the list must hold at least that many texts; it
    // has 31. If the field grows, extend the list too, or the loop reads past its end.
    for (std::size_t i = 0; i < s.Abmessungslabel.size(); ++i) s.Abmessungslabel[i] = labels[i];
    const char* h[] = {"H =", "B =",  "S =",  "T =",  "R =",  "",
                       "",    "RU =", "HU =", "BU =", "SU =", "TU ="};
    // Entries 5 and 6 are empty but must stay, as they keep "RU =" at 7 and "TU =" at 11.
    for (std::size_t i = 0; i < s.Hlabel.size(); ++i) s.Hlabel[i] = h[i];
    s.Stegtext = {"%HS", "L1:", "L2:", "t:"};
}

}  // namespace torvel::solo::test
