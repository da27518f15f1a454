#pragma once
// Stress ranges of the crane girder at mid-span and at its supports over one work cycle of a
// trolley combination. Every procedure adds n·Δ³ to a running sum D: Δ rounded to single
// precision, the cube and its product with n in double, D stored back in single precision.
#include <array>

namespace torvel::project {

// Bending moment at mid-span x of a simply supported beam under F at a; a = x takes F·a/2.
float mittenmoment(float F, float a, float x);

void schwingbreitedynamisch(float a, float n, float x, float F, float& D, float phi, float kv);
void schwingbreitebeschleunigung(float a, float n, float x, float F, float cm, float& D, float a1,
                                 float a2, float kh);
void schwingbreiteleerkatze(float a, float n, float x, float G, float& D, float kv);
void schwingbreiteträgermasse(float n, float cm, float a1, float a2, float& D);
void schwingbreitelastabwurf(float a, float n, float x, float Q, float& D, float phi3, float kv);

// One row of a path list: start point, end point, empty end [mm] and work cycles n.
using Fahrtwerte = std::array<float, 4>;

// Ranges of the left (1) and right (2) support reaction over the five states of a work cycle;
// L the distance of the supports, a0 the overhang before the left one.
void schwingbreite1(float G, float Q, float phi2, float phi5e, const Fahrtwerte& p, float L,
                    float a0, float& D);
void schwingbreite2(float G, float Q, float phi2, float phi5e, const Fahrtwerte& p, float L,
                    float a0, float& D);

// What the nine mid-span cases share: the combination's loads and factors, the girder and the
// crane travel.
struct Falldaten {
    float G = 0, Q = 0, GQ = 0;
    float cm = 0;  // stress per unit acceleration of the girder's own mass
    float x = 0;   // mid-span
    float kv = 0, kh = 0;
    float phi2 = 1, phi3 = 0, phi5e = 1;
    float acc = 0, verz = 0;
    bool überlagert = false;
    float sa = 0;  // trolley travel matching the crane's mean travel path
    int P = 0;     // positioning class digit
};

// Case 1 to 9 of the positions q (start, end, empty end measured from the nearer support,
// q[3] = n): adds the case's cycles to D. A case does not test its own condition.
void schwingbreitefall(int fall, const Falldaten& f, const Fahrtwerte& q, float& D);

// Whether the positions q meet the condition of case 1 to 9.
bool fallgilt(int fall, const Fahrtwerte& q, float x);

}  // namespace torvel::project
