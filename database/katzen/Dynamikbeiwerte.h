#pragma once
// Dynamic factors of the hoist of a trolley (EN 13001-2): phi2 from the hoisting class
// and the hoist drive class, phi2,C, and phi3 for the sudden release of part of the load.
#include <cstdint>
#include <string>

namespace torvel::database {

struct Dynamikeingaben {
    std::string hubklasse;       // "HC1" to "HC4"; empty after phi2 was typed by hand
    std::string antriebsklasse;  // "HD1" to "HD5"
    float vhmax = 0;             // m/min
    float vhcs = 0;              // m/min
    float phi2 = 0;              // read back while the class is empty
    float phi2c = 0;
    float lam = 0;        // mass of the load-handling devices, kg
    float last = 0;       // hoist load, kg
    float deltam = 0;     // part of the load released suddenly, kg
    int16_t betrieb = 0;  // 0 hook, 1 grab, 2 magnet
};

struct Dynamikbeiwerte {
    float phi2 = 0, phi2c = 0, phi3 = 0;
};

Dynamikbeiwerte rechnedynamikbeiwerte(const Dynamikeingaben& e);

// A hoisting class the editor takes: empty or "HC1" to "HC4".
bool hubklassegültig(const std::string& klasse);

}  // namespace torvel::database
