#pragma once
// The weld metal and the least weld throat an optimiser's result proposes.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace torvel::optimiser {

// The least fillet weld throat proposed, 3 mm (EN 1993-1-8 4.5.2(2)). A weld sized below it is
// raised to it, which only lowers its stresses; 0 (no weld) stays.
inline constexpr float kleinstenaht = 3.0f;
inline float nahtmindestens(float a) { return a > 0.0f ? std::max(a, kleinstenaht) : a; }

// The grade of a steel name as a user reads it off the name: 355 for "S355J2"; 0 without one.
inline float stahlgüte(std::string_view name) {
    const auto s = name.find_first_of("Ss");
    if (s == std::string_view::npos) return 0.0f;
    float güte = 0.0f;
    for (std::size_t i = s + 1;
         i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        güte = güte * 10.0f + static_cast<float>(name[i] - '0');
    return güte;
}

// The weld metal's yield strength: matching the weakest of the plates it joins, as the
// cross-section page is filled for such plates (355 under S355), or the rules' own where that
// is higher. Names without a grade (or empty) leave the rules' value.
template <class Namen>
float passendesnahtgut(float regelwert, const Namen& bleche) {
    float schwächste = 0.0f;
    for (std::string_view b : bleche) {
        const float g = stahlgüte(b);
        if (g > 0.0f && (schwächste == 0.0f || g < schwächste)) schwächste = g;
    }
    return std::max(regelwert, schwächste);
}

}  // namespace torvel::optimiser
