#pragma once
// Horizontal actions of a crane on its runway that both project programs compute alike:
// buffer force and travel from the impact energy, the moments of the travel drive, brake and
// emergency-brake forces about the centre of mass, and the skewing core (skew angle, friction
// factor, wheel and guide forces). Plain C++; nothing is printed or read.
#include <array>
#include <cstdint>
#include <span>

#include "project/compute/Puffermodell.h"

namespace torvel::project {

// The buffer of impact case fall (see pufferenergie) at the impact speed vproz % of vmax
// [m/min]; zweipuffer returns the summed force of the two trolley buffers of case 1.
Pufferstoß pufferstoßrechnen(float m1, float m2, float mh, int16_t starr, float vmax, float Fmax,
                             float Umax, float xi, float vproz, int16_t fall, bool zweipuffer);

// Moments [kN mm] 1..6 of drive, brake and emergency-brake forces about the centre of mass;
// the odd members use the lever of side 1, the even ones that of side 2. gesamt is the load
// of the crane, seite1 and seite2 the loads whose share of breite gives the levers. A given
// acceleration or deceleration replaces fantr or fbrems by mass times acceleration.
// vorzeichen +1 gives the double-girder signs, -1 the single-girder ones. A gesamt of 0
// gives moments 0.
void mdrehformel(float gesamt, float seite1, float seite2, float breite, float acc, float verz,
                 float& fantr, float& fbrems, float fnot, float vorzeichen,
                 std::array<float, 7>& mdreh);

// Skew angle α [rad]: 0.001 plus the share of the guide clearance (at least 10 mm, guide
// rollers 5 mm, as 0.75 x) and of the wear of the rail head (0.1 b, rollers 0.03 b) over
// the guide length. 0 when that length is not above 0.
float schräglaufwinkel(float spurspiel, float schienenkopf, int16_t führung, float radstand,
                       float führungsmass);
// f = μ0 (1 − e^(−250 α)).
float reibungsfaktor(float reibwert0, float alpha);

// One load case of the skewing model: lateral force of every wheel j (e[j] from the guide
// means, load Q[j]) as f Q (1 − e/h), h = (Σ Q e² + K l²) / Σ Q e, K the sum of Q_p Q_q /
// (Q_p + Q_q) over the coupled pairs; the returned guide force is the sum of the wheel
// forces, before any sign is set. False (forces 0) when h cannot be formed.
struct Radpaar {
    int p, q;  // indices into Q
};
bool schräglaufseitenkräfte(std::span<const float> Q, std::span<const float> e,
                            std::span<const Radpaar> paare, float breite, float f,
                            std::span<float> kraft, float& führungskraft);

// Four wheels (R1.1, R1.2, R2.1, R2.2 = 1..4), wheel loads Q[i][j] of the load situations
// i = 1, 2, travel direction richtung 1 or 2; ykraft[i][1..4] the wheel forces, [i][5] the
// guide force, with the single-girder sign rules.
void schräglaufrechnen(const std::array<std::array<float, 5>, 3>& Q, float spurspiel,
                       float schienenkopf, float reibwert0, float breite, float radstand,
                       int16_t führung, float führungsmass, int16_t koppelung,
                       int16_t antriebsindex, std::array<std::array<float, 6>, 3>& ykraft,
                       float& alpha, int16_t richtung);

// The lever rule of a crane whose runways lie inside its girder: the four wheel loads R1.1,
// R1.2, R2.1, R2.2 of a load case, whose resultant stands at the span (from the girder end at
// runway side 1) and the wheel base L, moved onto the runways kragarm1 and kragarm2 inside
// the girder ends. The sum of the four loads stays; a case summing to 0 is left as it is.
void kragarmumlegen(std::array<float*, 4> rad, float span, float kragarm1, float kragarm2,
                    float radstand);

}  // namespace torvel::project
