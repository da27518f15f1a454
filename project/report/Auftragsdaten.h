#pragma once
// The order data chapter as both project programs print it: classification, load spectrum,
// paths, test loads, risk factor, rail state, site and wind of the base data.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace torvel::project {

// What the order data chapter prints, as stored in the base data.
struct Auftragswerte {
    std::string U, Q, P, A;
    std::array<std::string, 3> pfadklasse;
    std::array<std::string, 11> wert;     // 1 to 10: base values 2 to 11
    std::array<std::string, 6> windwert;  // 1 to 5: base values 12 to 16
    std::array<bool, 2> ort{};
    std::array<bool, 3> schiene{};  // 2: neither of the two stored states
    int16_t windindex = 0;          // the last wind option set; kept when none is
    // The load spectrum as the base-data page lists it: levels and shares.
    std::vector<std::string> kollektiv1, kollektiv2;
};

// The differences of the programs: whether the rail head is printed, and what follows
// print text 87 when the width of the travel labels is measured.
struct Auftragsvariante {
    bool schienenkopf = true;
    std::string katzbreitezusatz;
};

struct Basisdaten;

// From a base-data record; the load spectrum in the form of the page's lists.
Auftragswerte auftragswerte(const Basisdaten& d);

// The heading: print text 80 at size 20, then the body origin.
void auftragstitel();

// The body from the working cycles on, at size 14.
void auftragsdatendrucken(const Auftragswerte& w, const Auftragsvariante& v);

}  // namespace torvel::project
