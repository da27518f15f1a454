#pragma once
// Redundant moment of the frame corner between the girder (torsion member of length L,
// stiffness T) and an end carriage (beam of length l on its two wheels, stiffness B, the
// joint at c from the first wheel).
// Preconditions: l > 0, L > 0, B > 0, T > 0; nothing is checked.
#include "solo/compute/analyse/Schnittkrafttabelle.h"

namespace torvel::solo {

// Material constants; each is divided by 1000 where a stiffness is formed (kN·mm²).
inline constexpr float elastizitätsmodul = 206100.0f;
inline constexpr float schubmodul = 79461.0f;

// Rotation of an end carriage (length l, stiffness B) at the joint c from its first wheel
// per unit couple there: −(c² − l·c + l²/3) / (l·B), negative; −l/(12B) at the centre.
// All three formulas and the runway's wheel-load correction take it from here.
float gelenknachgiebigkeit(double l, double c, double B);
// Rotation at the joint per unit force there, without the factor (l − c)/l:
// (l·c − 2c²) / (3B).
float kraftterm(double l, double c, double B);

// X / l for a connection at c: moment term m [kN·mm] and force term p [kN].
double rahmenformel3(float m, float p, float l, float L, float c, float B, float T);
// X for the central connection (c = l/2).
double rahmenformel2(float m, float l, float L, float B, float T);
// Adds X of rows 1 to 8 into the torsion column of R, from the differences of A and Bt in
// components 1 and 2. I and It are the second moments in mm⁴.
void rahmenformel1(const Schnittkrafttabelle& A, const Schnittkrafttabelle& Bt,
                   Schnittkrafttabelle& R, float l, float L, float c, float I, float It);

}  // namespace torvel::solo
