#pragma once
// The checks before a trolley record is saved: empty cells, geometry rules, required
// inputs, stability under load and the guide values. The first failing test decides; the
// required inputs are named in one message, every one that is missing.
#include <array>
#include <cstdint>
#include <string>

#include "database/katzen/Katzdaten.h"

namespace torvel::database {

// Captions the messages name, as the labels and grid columns carry them at run time.
struct Katzbeschriftung {
    std::array<std::string, 14> spalten;  // row 0 of the geometry grid
    std::string eigenmasse, lam, last, hubweg, antriebsart;
    std::string stützenzahl, stützenabstand;
    std::array<std::string, 4> lastfälle;  // wind area, ΔF hoisting, lowering, emergency stop
    std::array<std::string, 3> führung;    // guide-roller distance, play 1, play 2
    std::string phi2;                      // φ2 as its label shows it
    std::string meldung12;                 // text of message 12
};

// What the inputs show besides their texts.
struct Katzzustand {
    bool stützenGezeigt = false;  // the support boxes of the angle trolley are shown
    bool antriebsartLeer = false;
};

struct Prüfbefund {
    int16_t meldung = 0;  // 0: every test passed
    bool mitText = false;
    std::string text;
    int fokus = 0;   // trolley value that takes the focus; 0 none
    int zelle = -1;  // empty geometry column the cell editor opens on; -1 none
    bool bestanden() const { return meldung == 0; }
};

// Single-rail and angle trolley.
Prüfbefund prüfeekatze(const Katzeingaben& e, Katzenart art, const Katzzustand& zustand,
                       const Katzbeschriftung& texte);
// Double-rail trolley and trolley of a two-girder suspension crane.
Prüfbefund prüfezkatze(const Katzeingaben& e, Katzenart art, const Katzzustand& zustand,
                       const Katzbeschriftung& texte);

}  // namespace torvel::database
