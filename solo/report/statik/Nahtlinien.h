#pragma once
// The weld and stress-ratio printers of the single-girder chapter with the values this
// program hands them, printed through the lines both project programs share.
// Stresses in N/mm², lengths in mm, forces in kN; sigma and tau by point number.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "project/compute/Nahtpruefung.h"
#include "project/report/Nachweisdruck.h"
#include "solo/compute/Traegernaehte.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

// The girder's weld blocks of Traegernaehte in order, each printed as the proof found it;
// this program prints the rolled-profile 2025 block's "Abs(Sigma | )" with a blank before
// the bracket.
void nahtblöcke(const std::vector<project::Nahtblock>& nähte, project::Berichtsziel& ziel);

// The ten points of the welded girder end at the connection: unit stresses per component of
// the force table's row zeile.
struct Anschlussnahtzeile {
    std::span<const std::array<float, 7>> einheitsspannungen;  // point 1..10, column 1..6
    const Schnittkrafttabelle* schnittkräfte = nullptr;
    int16_t zeile = 15;
};
// Before the 2025 edition: fy for shear and σ, fyB for points 4 and 8, fyC for 1 and 5, both
// lowered to 0.9 unless nahtflag is 1.
void spannungsausgabe7(float& y, const Anschlussnahtzeile& z, float fy, float fyB, float fyC,
                       int16_t nahtflag, project::Berichtsziel& ziel);

}  // namespace torvel::solo
