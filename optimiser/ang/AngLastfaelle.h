#pragma once
// Internal forces of one angle-trolley candidate: the basic table with the rail and the
// principal axes, and the sixteen load cases with the trolley's wheel forces.

#include <optional>

#include "optimiser/ang/AngAuftrag.h"
#include "optimiser/ang/AngRegeln.h"
#include "optimiser/solo/SoloLastfaelle.h"
#include "statics/Winkelrad.h"

namespace torvel::optimiser::ang {

using solo::Beschleunigungswerte;
using solo::Funktionalwerte;

// Qy, Qz, Mt, My, Mz, the trolley wheel force and the couple force per wheel.
using Schnittgroessen = Feld<float, 7>;

// Wheel forces the load cases keep for the fatigue proof (kN).
struct Radkraefte {
    float radkraftlf = 0, radlastlf = 0;
};

// Load cases of the search: 16 outdoors, 12 indoors.
inline int lastfallzahl(const Auftragswertesatz& a) { return a.imfreien != 0 ? 16 : 12; }

// Rail mass per metre (kg/m) from the rail record; 0 without a rail width.
float schienenmasse(const AngRegelwerte& r);

// Girder weight (kN): section and diaphragms (the rectangle HS2 × AS) and the rail when it is
// not part of the section.
float feldgewicht(const AngRegelwerte& r, float flaeche, float eigengewichtsfaktor,
                  float schottgewichtsfaktor, float HS2, float AS);

// Basic internal-force table of the candidate: the order's groups with the girder weight, its
// inertia, the torsion terms up to the rail top and the wind, turned into the section's
// principal axes by `apsi` (radians). Columns 10 and 11 are zero.
void SGROHNEFAK(const AngRegelwerte& r, const Auftragswertesatz& a, float flaeche,
                float eigengewichtsfaktor, float schottgewichtsfaktor, float HS, float HS2,
                float AS, float TO, float TU, float TS1, float YS, float ZS, float apsi,
                float& feldgewicht, float& traegermasse, Schnitttabelle& U);

// The report's wheel values on a candidate's top flange, from the order's wheel record: the
// vertical wheel's own-weight and hoist parts with the wheel moments on the lever between the
// webs, and the lever a0 of the horizontal wheel force, which the report proves on the
// outstand of the codes below 200 and the optimiser also where the trolley has horizontal
// wheels (`waagrecht`).
struct Winkelradwerte {
    statics::Winkelradlasten lasten;
    double a0 = 0;
    bool waagrecht = false;
};
// None without the order's wheel record. BO, AS, TS1 and TS2 of the candidate.
std::optional<Winkelradwerte> winkelradwerte(const AngRegelwerte& r, const Auftragswertesatz& a,
                                             float BO, float AS, float TS1, float TS2);

// Load case `lastfall` (1 to 16; 2, 4, 9, 11, 14 and 16 are 1, 3, 8, 10, 13 and 15 with the
// horizontal actions reversed; anything else runs as 2). Values 1 to 6 are set; value 7 only
// with the trolley's wheel data. Cases 3 and 4 update `rk`. With the report's wheel values
// `rad` value 6 is their own-weight and hoist parts by the case's factors, less their inertia
// parts (the hoist load's not on the buffers), and value 7 the report's horizontal wheel force
// from them; without, the couple of the trolley's levers over `radabstand`.
void SGRLF(const Auftragswertesatz& a, int lastfall, const Schnitttabelle& U, Schnittgroessen& S,
           const Beschleunigungswerte& b, float pufferverzoegerung, float radabstand,
           Radkraefte& rk, const Winkelradwerte* rad = nullptr);

// Local top-flange stresses per kN of wheel load (sxsteg, systeg, sxrad, syrad, sxrand,
// stegrad) for a wheel `n` from the free edge of the outstand next to web 2: flange B × t,
// web tw, clear web spacing s. With an H-profile (codes above 110) the outstand reaches over
// half the profile flange.
void FLANSCH0(const AngRegelwerte& r, float B, float t, float tw, float s, float n,
              Feld<float, 6>& FW);

// With the order's wheel record, the report's local bending of the top-flange outstand next to
// web 2 (B - s)/2 under the horizontal wheels at the struts' distance from its edge, and the
// length of the weld of web 2 beside them, B (with half the H-profile's flange above 110) less
// s, both web-2 thicknesses and twice that distance. `geometrie` is 0 when the flange formulas
// take the outstand and (in the 2025 edition) the weld has a length, else a positive shortfall.
void winkelflansch(const AngRegelwerte& r, const Auftragswertesatz& a, const Entwurf& e,
                   Feld<float, 6>& FW, float& geometrie, float& nahtlaenge);

// Accelerations and the buffer deceleration as for the single girder (no side decelerations
// without a suspension crane).
using solo::ACCWERTE;
using solo::Puffer;
using solo::PUFFER;

// Mid-span deflections and natural frequencies: the single-girder routine, whose
// suspension-crane branch an angle-trolley order (crane type 1) never takes.
using solo::FUNKTIONAL;

}  // namespace torvel::optimiser::ang
