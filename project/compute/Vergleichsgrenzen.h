#pragma once
// The von Mises values of a section's points as both project programs prove them: a plate's
// design limit, the equivalent stress, the limit groups of the "Nur  Max" choice and the
// section's proof.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/Querschnittscode.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::project {

// True when every value is finite.
bool alleendlich(std::initializer_list<double> werte);
// Element i of a point table; 0 outside it.
float punktwert(std::span<const float> werte, int i);

// The plate limit fy / 1.045 and sqrt(sigma² + 3 tau²), as the optimisers prove them too.
using statics::grenzspannungrechnen;
using statics::vergleichsspannungrechnen;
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

// One von Mises point against its limit: it fails above the limit, and where the limit is 0 or
// less or a value is not finite (gültig false).
struct Vergleichspunkt {
    float sigma = 0, tau = 0, svm = 0, grenze = 0;
    bool gültig = false, versagt = false;
};
Vergleichspunkt vergleichspunkt(float sigma, float tau, float grenze);

struct Vergleichsspannungswerte {
    std::span<const float> sigma, tau;  // index = point number
    float sigmasek = 0;
    core::Querschnittscode qtyp;
    int16_t punktanzahl = 0;
    float fyug = 0, fyog = 0, fysteg1 = 0, fysteg2 = 0, fyprofil = 0, fyog3 = 0, fysteg3 = 0;
};

// The von Mises proof of a girder section's points: per point (index = point number) its
// values against its own limit and whether it prints, and for codes 31 to 99 the interaction
// with the secondary stress after the last point. Every point above its own limit prints, also
// with "Nur  Max"; a point that no rule names is held against the weakest plate. No points when
// the section has none or grenzspannung is too short; grenzspannung (index = point number)
// receives each point's limit.
struct Vergleichsbefund {
    std::vector<Vergleichspunkt> punkte;
    std::vector<bool> gedruckt;
    bool sekundär = false;
    float sigmasek = 0, U = 0;
    bool ugültig = false;  // both limits above 0 and U finite
    bool versagt = false;
};
Vergleichsbefund vergleichsbefund(const Vergleichsspannungswerte& w, bool nurMax,
                                  std::span<float> grenzspannung);

}  // namespace torvel::project
