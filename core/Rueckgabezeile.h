#pragma once
// The optimisers' return line, the last thing an optimiser writes and what the optimisation
// page waits for: the run's status, then the cost of its design, two numbers in free form.
// A single-girder run that failed before its search writes its code and a blank item, which
// reads as cost 0. Files always use "."; neither side depends on the locale. Plain C++.
#include <cstdint>
#include <optional>
#include <string>

namespace torvel::core {

enum class Rückgabeform {
    zweiträger,  // both numbers E15.8, each after a blank
    einträger,   // a blank, then each number in 15 columns with seven significant digits
};

// A number of the single-girder line: fixed point from 0.1 to below 1e7, else with an exponent.
std::string rückgabezahl(float x);

// The line; no cost: the blank item after a failure's code (the double girder writes 0).
std::string rückgabezeile(Rückgabeform form, float status, std::optional<float> kosten);

struct Rückgabe {
    int16_t status = 0;
    float kosten = 0;
};
// Status (rounded, 16 bits) and cost of a line: nothing when its first item is no number or a
// second item is present and no number.
std::optional<Rückgabe> rückgabezeilelesen(const std::string& zeile);

}  // namespace torvel::core
