#pragma once
// Proof lines of a bolted girder-to-end-carriage connection for one design row: the bolt
// tension and slip lines, and the stress ratio or weld lines at the ten points of the
// connection section, as both project programs print them.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "project/compute/Schraubenbild.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::project {

// One design row: components 0 to 5 of the connection's force table [kN, N·m].
using Anschlusszeile = std::array<float, 6>;

struct Schraubenlinienwerte {
    Anschlusszeile F{};
    // Bolt force per unit of each component: K1 the first bolt row (or the one table of the
    // two-sided pattern), Kn the last; directions 1..3 the + column, 4..6 the - column.
    Schraubentafel K1{}, Kn{};
    int16_t richtung = 1;    // 1 bolt rows along Y, 2 along X
    int16_t einespalte = 0;  // 1: one bolt column
    float Fpd = 0;           // design preload
    float FtRd = 0;          // tension resistance of the combination's group
    std::string rdtext;      // its name, "Ft1,Rd" or "Ft2,Rd"
    float mue = 0, gammaRs = 0;
    int16_t gleit = 0;  // 1: no slip lines
};

// A bolt's external tension Fextern is the sum of its moment terms and of the axial force's
// term where that pulls the bolt; the slip resistance takes the same Fextern.
// Four corner bolts in two rows (end-carriage connection type 1). y: line after the block.
void gleitnachweisausgabe(float& y, const Schraubenlinienwerte& w, Berichtsziel& ziel);
// Bolts on a +Y and a -Y side of the web (the other connection types).
void anschlusskraftausgabe(float& y, const Schraubenlinienwerte& w, Berichtsziel& ziel);

struct Anschlusspunktwerte {
    Anschlusszeile F{};
    // Stress of point i = 1..10 per unit of component j - 1 in P[i][j], j = 1..6 (the weld
    // group's table). A table with fewer points, or one marked not valid, proves nothing.
    std::span<const std::array<float, 7>> P;
    bool tafelgültig = true;
    float fysteg1 = 0, fysteg2 = 0, fyog = 0, fyug = 0;
    std::array<int16_t, 3> durchgeschweisst{};  // 1..2, 1 = full penetration
    float fdanschluss = 0;                      // weld material fy / 1.1 (2025 edition)
    const char* interaktionsmaske = "#0.###";   // TorvelSolo: "#0.0##"
};

// Shear, normal stress and their interaction at the points (without the 2025 edition).
// "Nur  Max" prints the points of largest |σ|, |τ| and σ² + τ², and every failing point.
void spannungsausgabe7(float& y, const Anschlusspunktwerte& w, Berichtsziel& ziel);
// Weld lines of the 2025 edition: σ⊥ = τ⊥ = σ, τ∥ = τ.
void spannungsausgabe8(float& y, const Anschlusspunktwerte& w, Berichtsziel& ziel);

}  // namespace torvel::project
