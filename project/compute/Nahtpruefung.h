#pragma once
// The weld proofs of a girder section's plates as both project programs prove them: the
// ratio welds (stresses, limits, interaction) and the welds of the 2025 edition, per block the
// points proved and the verdict. Plain C++.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/Querschnittscode.h"
#include "statics/Kehlnaht.h"

namespace torvel::project {

// One weld of the ratio group (without the 2025 edition).
struct Nahtverhältnis {
    bool gültig = false;  // throat, length and strengths positive and the values finite
    float aw = 0, tauw = 0, sigmaz = 0, tauR = 0, sigmaR = 0, sigmazR = 0, U = 0;
    bool versagt = false;
};
// Throat capped at 1.4 t_min (d = 1) or 0.7 t_min; w = 0 lowers the transverse limit by 0.9.
Nahtverhältnis nahtverhältnisrechnen(float sigma, float tau, float fy1, float fy2, float a,
                                     int16_t w, int16_t d, float t1, float t2, float l, float F);
// The weld of a rolled-profile part (point punktanzahl - 1), throat capped at the thinner plate.
Nahtverhältnis profilnahtverhältnisrechnen(float sigma, float tau, float fy1, float fy2, float a,
                                           int16_t w, float t1, float t2, float l, float F);

// One weld of the 2025 edition at its given throat: the formulas the optimisers prove too.
using statics::Naht2025;
using statics::naht2025grenzrechnen;
using statics::naht2025rechnen;
using statics::profilnaht2025grenzrechnen;
using statics::profilnaht2025rechnen;
using statics::stegnaht2025grenzrechnen;
using statics::stegnaht2025rechnen;

struct Nahtwerte {
    core::Querschnittscode qtyp;
    int16_t punktanzahl = 0;
    std::span<const float> sigma, tau;
    float fy1 = 0, fy2 = 0;  // the 2025 edition takes fy1
    float fw = 0;            // 2025 edition: limit of the equivalent weld stress
    float a = 0;
    int16_t w = 1, d = 0;
    float t1 = 0, t2 = 0, l = 0, F = 0;
    // Single-girder program: the limit of |σ| as the caller gives it, in place of
    // min(fy1, fy2) / 1.1 (profilnaht2025befund).
    std::optional<float> sigmagrenz;
};

// The points a box or two-cell section proves its welds at.
using statics::nahtpunkte;

// The web welds at points 2 and 6 under a local load on the flange: load length
// l = l1 - l2 - 2 t1 - 2 c.
struct Stegnahtwerte {
    int16_t m = 0;  // 1: no transverse stress (end strut)
    std::span<const float> sigma, tau;
    float fy = 0;
    float fw = 0;          // 2025 edition: limit of the equivalent weld stress
    float F2 = 0, F6 = 0;  // load at point 2 and at point 6 [kN]
    float a = 0;
    float t1 = 0, t2 = 0;  // t1 the plate whose shear stress is given (the web)
    float l1 = 0, l2 = 0, c = 0;
    // 2025 edition: 7 proves point 7 alone with F2 and no heading; another value but 0 proves
    // no σ⊥ against its limit.
    int16_t variante = 0;
    // Single-girder program, 2025 edition: the limit of σ⊥ as the caller gives it, in place of
    // fy / 1.1.
    std::optional<float> sigmagrenz;
};
float stegnahtlänge(const Stegnahtwerte& w);
// Throat capped at 0.7 t_min; the transverse stress 1000 F/(a_w l) is positive for a positive
// load and proved with its sign; quer = false leaves it and its interaction out.
Nahtverhältnis stegnahtverhältnisrechnen(float sigma, float tau, float fy, float a, float t1,
                                         float t2, float l, float F, bool quer);

// A block of ratio welds: per point proved its normal stress and weld values, in print order;
// quer whether the transverse stress and the interaction are proved; versagt when a point fails.
struct Verhältnispunkt {
    int16_t punkt = 0;
    float sigma = 0;
    Nahtverhältnis n;
};
struct Verhältnisbefund {
    std::vector<Verhältnispunkt> punkte;
    bool quer = true;
    bool versagt = false;
};
// Box and two-cell sections, at nahtpunkte.
Verhältnisbefund kastennahtbefund(const Nahtwerte& w);
// Sections with a rolled-profile part.
Verhältnisbefund profilnahtbefund(const Nahtwerte& w);
// Sections whose trolley runs on the bottom flange, and the end strut (m = 1: no transverse
// stress).
Verhältnisbefund stegnahtbefund(const Stegnahtwerte& w);

// A block of 2025 welds: per point proved its weld, in print order; senkrecht whether σ⊥ is
// proved against its limit (a weld that does not prove it fails by σv alone).
struct Naht2025punkt {
    int16_t punkt = 0;
    Naht2025 n;
};
struct Naht2025befund {
    std::vector<Naht2025punkt> punkte;
    bool senkrecht = true;
    bool versagt = false;
};
// Box and two-cell sections, at nahtpunkte.
Naht2025befund kastennaht2025befund(const Nahtwerte& w);
// Sections with a rolled-profile part (point punktanzahl - 1).
Naht2025befund profilnaht2025befund(const Nahtwerte& w);
// The web welds at points 2 and 6 (or point 7 alone, variante 7).
Naht2025befund stegnaht2025befund(const Stegnahtwerte& w);

// One block of weld lines as a proof found it, for a record to carry and its printer to
// print: the kind of block, its points and verdict, and the 2025 edition's limit fw.
struct Nahtblock {
    enum class Art : int8_t { kasten, profil, steg };
    Art art = Art::kasten;
    bool v2025 = false;
    Verhältnisbefund verhältnis;  // the ratio blocks (not v2025)
    Naht2025befund naht2025;      // the 2025 blocks
    float fw = 0;
    bool überschrift = true;  // a web weld of point 7 alone prints under the block before it
    bool versagt() const { return v2025 ? naht2025.versagt : verhältnis.versagt; }
};
// Box and two-cell sections (kastennahtbefund, kastennaht2025befund).
Nahtblock kastennahtblock(const Nahtwerte& w, bool v2025);
// Sections with a rolled-profile part (profilnahtbefund, profilnaht2025befund).
Nahtblock profilnahtblock(const Nahtwerte& w, bool v2025);
// Web welds under a local load (stegnahtbefund, stegnaht2025befund).
Nahtblock stegnahtblock(const Stegnahtwerte& w, bool v2025);

}  // namespace torvel::project
