#pragma once
// The trolleys of the crane data as the proofs take them: geometry, masses, dynamic
// factors and wheel loads of each database record, placed on the bridge against the left
// end stop, the right end stop and with their resultant at mid-span. Plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "duo/Nachschlagen.h"

namespace torvel::duo {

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

struct Katzgruppe {
    float katzspur = 0;  // of the last trolley read
    std::vector<Katzwerte> katzen;
};

// Sums the caller carries over several readers; the trolleys are added.
struct Massensummen {
    float gesamtmasse = 0, gesamtlastmasse = 0, gesamtkatzmasse = 0;
};

struct Katzauftrag {
    int16_t krantyp = 1;
    std::vector<std::string> katzname;  // 1 to 3 trolleys
    std::vector<int16_t> katzrichtung;  // 1 as stored, 2 turned end for end
    float span = 0, ktrbreite = 0;
    std::string pufferstoptxt;  // "e1.e2" or one distance for both ends
};

// Reads the database records (never the project copies); nothing when a record is missing
// or short, the sums then unchanged.
std::optional<Katzgruppe> katzlesen(const Datenbankordner& db, const Katzauftrag& auftrag,
                                    Massensummen& summen);

}  // namespace torvel::duo
