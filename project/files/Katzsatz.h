#pragma once
// One trolley of the crane data as the proofs take it from its database record: geometry,
// masses, dynamic factors and wheel loads, standing in its direction at the trolley's own
// origin. Plain C++; both project programs read their trolleys through it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/katzen/Katzdaten.h"

namespace torvel::project {

struct Katzwerte {
    int16_t katztyp = 0;  // the record's arrangement flag
    float katzmasse = 0, katzlam = 0, lastwert = 0, abwurfmasse = 0;
    float fi2 = 0, fi2c = 0, fi3 = 0;
    std::array<float, 3> fi5ka{};   // 1, 2
    std::array<float, 4> deltaf{};  // 1 to 3
    // Axle a (1, 2) in position set s (1 left end stop, 2 right end stop, 3 mid-span).
    std::array<std::array<float, 4>, 3> radort{};
    // Wheel load w (1 to 12) in position set s; the same in all three.
    std::array<std::array<float, 4>, 13> radlast{};
    float katzL2 = 0, katzl4 = 0, katzL5 = 0, katzL6 = 0, katzL7 = 0, katzl8 = 0, KatzL9 = 0,
          katzL10 = 0, katzLi = 0, katzLa = 0;
    float katzlänge = 0, katzraddm = 0, katzwindfläche = 0;
    int16_t führungsindex = 0;  // 0 wheel flanges, 1 and 2 guide rollers
};

// Sums the caller carries over several readers; the trolleys are added.
struct Massensummen {
    float gesamtmasse = 0, gesamtlastmasse = 0, gesamtkatzmasse = 0;
};

// The record r standing as stored (richtung 1) or turned end for end (2; any other value
// mirrors the loads and the guide option only). führungsoption: the record's guide option
// is taken (trolleys on the girders), else it is 0. The trolley's masses are added to
// summen; a hoisted mass of 0 gives load-change values of 0.
Katzwerte katzenwerte(const database::Katzdatensatz& r, bool führungsoption, int16_t richtung,
                      Massensummen& summen);

// The end-stop text of the crane data: "left.right", or one distance for both ends.
struct Endanschläge {
    float links = 0, rechts = 0;
};
Endanschläge endanschläge(const std::string& pufferstoptxt);

// Set 1: the trolleys one after the other from rand + the left end stop; set 2: the group
// moved against the right end stop at span - rand.
void katzgruppestellen(std::vector<Katzwerte>& katzen, float rand, const Endanschläge& e,
                       float span);

}  // namespace torvel::project
