#pragma once
// Stiffness of the longitudinal stiffeners of a box girder: the stiffener's second moment of
// area against 0.092·γ*·b·t³ of the plate it stiffens. Plain C++.

namespace torvel::project {

// A stiffener of leg L1 standing on the plate and leg L2 at its outer end, thickness t.
struct Steifenquerschnitt {
    double A = 0;    // (L1 + L2) t
    double e = 0;    // centroid from the plate surface
    double Ist = 0;  // both legs about the plate surface
};
Steifenquerschnitt steifenquerschnitt(float L1, float L2, float t);

// γ* of a flange stiffener for the panel aspect α = a/b, the relative area δ = A/(b t) and
// the stress ratio ψ across the flange (folded to at most 1). The plate buckling coefficient
// is continuous at α0 = √(8 (1 + 2δ) − 1).
double gammasternflansch(double α, double δ, double ψ);
// γ* of a web stiffener at position p per cent of the web height.
double gammasternsteg(double α, double δ, float p);
// 0.092 γ* b t³.
double erforderlichessteifenmoment(double γ, double b, double t);

}  // namespace torvel::project
