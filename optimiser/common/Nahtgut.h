#pragma once
// The weld metal and the least weld throat of an optimiser's welds: the one rule that the
// weld proofs of the candidates and the written result both take.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace torvel::optimiser {

// No fillet weld throat below 3 mm is proposed (EN 1993-1-8 4.5.2(2)). A weld sized below it
// is raised to it, which only lowers its stresses; 0 (no weld) stays.
inline constexpr float MINDESTNAHTDICKE = 3.0f;
inline float nahtmindestens(float a) { return a > 0.0f ? std::max(a, MINDESTNAHTDICKE) : a; }

// The weld metal of a weld between plates of two grades: matching the weaker grade, as the
// cross-section page is filled for such plates (355 under S355), or the rules' weld metal where
// that is stronger. A grade of 0 (unknown) is left out; with none the rules' value stays.
inline float schweissgut(float regelwert, float fy1, float fy2) {
    const float passend = fy1 <= 0.0f ? fy2 : fy2 <= 0.0f ? fy1 : std::min(fy1, fy2);
    return std::max(passend, regelwert);
}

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

// The weld metal under plates known by their material names (an empty name is no plate).
template <class Namen>
float schweissgut(float regelwert, const Namen& bleche) {
    float schwächste = 0.0f;
    for (std::string_view b : bleche) schwächste = schweissgut(0.0f, schwächste, stahlgüte(b));
    return schweissgut(regelwert, schwächste, 0.0f);
}

}  // namespace torvel::optimiser
