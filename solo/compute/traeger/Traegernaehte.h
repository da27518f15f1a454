#pragma once
// The single girder's weld proofs: the values this program hands each weld block, the block
// as the proofs both project programs share find it, and the blocks of one direction of the
// girder proof by crane type, section code and edition. Plain C++.
// Stresses in N/mm², lengths in mm, forces in kN; sigma and tau by point number.
#include <cstdint>
#include <span>
#include <vector>

#include "project/compute/Nahtpruefung.h"
#include "project/compute/Punktspannung.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Radlasten.h"

namespace torvel::solo {

// Ratio lines at point 3 of an angle-trolley girder (before the 2025 edition).
struct Winkelverhältniswerte {
    std::span<const float> sigma, tau;
    float fy1 = 0, fy2 = 0;  // the smaller counts
    float nahtdicke = 0;
    int16_t durchgeschweisst = 1;  // 0 lowers the transverse limit to 0.9 fσ
    int16_t doppelkehlnaht = 0;    // 1: the throat may reach 1.4 t
    float dicke1 = 0, dicke2 = 0;  // the plate whose shear is given, the other plate
    float länge = 0, kraft = 0;
};
project::Nahtblock winkelverhältnisblock(const Winkelverhältniswerte& w);

// The weld beside the additional plate of codes 111..119 and 221..229 (2025 edition), point
// punktanzahl - 1; dicke2 is the web.
struct Profilnahtwerte {
    int16_t punktanzahl = 0;
    std::span<const float> tau;
    float sigmagrenz = 0;  // limit of |σ|
    float dicke1 = 0, dicke2 = 0, dicke3 = 0;
    float länge = 0, kraft = 0;
    float fybrnaht = 0;  // limit of σv
};
project::Nahtblock profilnaht2025block(const Profilnahtwerte& w);

// The web welds at points 2 and 6, or point 7 alone for variante 7 (2025 edition); the
// effective length is länge - abzug1 - 2 blechdicke - 2 abzug2.
struct Stegnahtwerte2025 {
    int16_t variante = 0;
    std::span<const float> tau;
    float sigmagrenz = 0;
    float kraft2 = 0, kraft6 = 0;
    float nahtdicke = 0, blechdicke = 0;
    float länge = 0, abzug1 = 0, abzug2 = 0;
    float fybrnaht = 0;
};
project::Nahtblock stegnaht2025block(const Stegnahtwerte2025& w);

// The weld at point 3 of an angle-trolley girder (2025 edition): the wheel force across the
// weld and the web shear along it.
struct Winkelnahtwerte {
    std::span<const float> tau;  // index = point number
    float sigmagrenz = 0;        // limit of |σ⊥|: the web's yield strength / 1.1
    float fybrnaht = 0;          // limit of σv: the weld's yield strength / 1.1
    float nahtdicke = 0, blechdicke = 0, länge = 0;
    float kraft = 0;  // [kN]
};
// σ⊥ = τ⊥ = -0.70710678·1000 F/(l a), τ∥ = τ(3) t/a.
project::Naht2025 winkelnahtrechnen(const Winkelnahtwerte& w);
// The block of point 3 alone.
project::Nahtblock winkelnahtblock(const Winkelnahtwerte& w);

}  // namespace torvel::solo

namespace torvel::solo::statik {

// The weld blocks of one direction of the girder proof, in print order, on the point stresses
// s, the wheel forces rk and the angle trolley's R of the row: the web welds of box sections
// under the wheels (crane types 0 and 2; other codes none), the angle trolley's welds and
// ratios by section code (and the weld of point 7 under its wheel).
std::vector<project::Nahtblock> trägernähte(const Statikkontext& k,
                                            const project::Punktspannungen& s, const Radkräfte& rk,
                                            float R);

// The weld blocks at a cantilever root for combination z on row kombizeile: the
// combination's wheel forces count only when a wheel stands near the root
// (wurzelradfaktor 0); the cantilever table carries no angle-trolley vector.
std::vector<project::Nahtblock> kragarmnähte(const Statikkontext& k,
                                             const project::Punktspannungen& s, int16_t kombizeile,
                                             float wurzelradfaktor, const Kombinationszustand& z);

}  // namespace torvel::solo::statik
