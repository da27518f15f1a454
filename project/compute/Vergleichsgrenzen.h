#pragma once
// The von Mises values of a section's points as both project programs prove them: a plate's
// design limit, the equivalent stress and the limit groups of the "Nur  Max" choice.
#include <cstdint>
#include <initializer_list>
#include <span>

namespace torvel::project {

// True when every value is finite.
bool alleendlich(std::initializer_list<double> werte);
// Element i of a point table; 0 outside it.
float punktwert(std::span<const float> werte, int i);

// Design limit of a plate: fy / 1.045.
float grenzspannungrechnen(float fy);
// sqrt(sigma² + 3 tau²).
float vergleichsspannungrechnen(float sigma, float tau);
// The limit of a point no rule names: that of the weakest plate with a strength (fy > 0); 0
// when none has one.
float schwächsteplattengrenze(std::initializer_list<float> fy);

// A limit group of the "Nur  Max" choice: the limit of the last point taken, the largest
// sigma-vm so far and its point.
struct Vergleichsgruppe {
    float grenze = 0, größt = -1.0f;
    int16_t punkt = 0;
    void nimm(float f, float svm, int i);
};
// Groups of exactly equal limits count as one, pair by pair in order (1, 2), (1, 3), ...,
// (2, 3), ...: the group of the smaller maximum takes the other's; on equal maxima the later.
void gruppenangleichen(std::span<Vergleichsgruppe> gruppen);

}  // namespace torvel::project
