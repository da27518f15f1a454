#pragma once
// The values a width or thickness rule allows and the statements of a dependency rule, as
// the printout and the optimisation pages list them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Regelausdruck.h"

namespace torvel::rules {

inline constexpr std::size_t maxregelwerte = 100;
inline constexpr std::size_t maxanweisungen = 20;

struct Regelwerte {
    std::vector<float> werte;
    std::vector<Meldung> meldungen;
};

// Ranges stepped out, values ascending without repeats; more than 100 values keep the 100
// smallest with message 54.
Regelwerte ermittlebreitenwerte(std::string_view regel);

// The plate thicknesses, in the order of the plate list, that the rule admits; items that
// admit none are reported with message 25. No plate list: message 25 "No Database".
Regelwerte ermittledickenwerte(std::string_view regel,
                               const std::optional<std::vector<float>>& blechdicken);

// The thicknesses of the plate list in the material folder; a missing Blechdickendaten is
// first copied from Blechdickengrunddaten. None when neither can be read.
std::optional<std::vector<float>> leseblechdicken(const std::filesystem::path& material);

// The statements of a dependency rule, grouped: conditionals on BU ... TS2, the assignments
// of UO and AS, then the lower bounds; at most 20.
std::vector<std::string> zerlegeabhängigkeitsregel(std::string_view regel);

}  // namespace torvel::rules
