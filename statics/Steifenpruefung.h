#pragma once
// Stiffness of the longitudinal stiffeners of a box girder: the stiffener's second moment of
// area against 0.092·γ*·b·t³ of the plate it stiffens. Plain C++.
#include <array>
#include <cstdint>
#include <optional>

#include "core/Krantyp.h"

namespace torvel::statics {

// What the stiffener check takes from a girder file.
struct Steifendaten {
    float stegwinkel = 0, ogurtdicke = 0, steghöhe = 0, stegdicke = 0, steg2dicke = 0;
    float schottbreite = 0;   // clear width between the webs
    float schottabstand = 0;  // length a of the plate panel
    int16_t anzahl = 0;
    // Record j: number (1..4 webs, 5 top flange), position [%], L1, L2, thickness.
    std::array<std::array<float, 5>, 5> steifen{};
};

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

// The outcome of one check: nothing when it passes (I_req equal to I_st passes); otherwise
// I_st / I_req, or no ratio when a plate value is not positive or a value not finite.
using Steifenergebnis = std::optional<std::optional<double>>;
Steifenergebnis steifenbefund(const Steifenquerschnitt& st, double b, double t, double γ);
// A stiffener record (number, position [%], L1, L2, thickness) on a web h high and t thick of
// a panel a long.
Steifenergebnis stegsteifenbefund(const std::array<float, 5>& s, float h, float t, float a);
// The flange stiffener record on a flange b wide and t thick, stress ratio ψ.
Steifenergebnis flanschsteifenbefund(const std::array<float, 5>& s, float b, float t, float a,
                                     double ψ);

// The stiffeners of a single girder that are too weak, in print order: the top-flange
// stiffener (the last record, number 5) on a flange as wide as the clear width and both
// inclined webs, the first web stiffener (the first record, number 1) and, on an angle-trolley
// girder with webs of two thicknesses, the second record (number 2) on the second
// web. ψ is the stress ratio across the top flange. Nothing for a code without stiffeners.
enum class Steifenort : int16_t { obergurt, steg, steg2 };
struct Steifenmangel {
    Steifenort ort = Steifenort::obergurt;
    std::optional<double> verhältnis;  // I_st / I_req; none for a zero plate value
};
struct Steifenmängel {
    int16_t anzahl = 0;
    std::array<Steifenmangel, 3> liste{};
};
// Sections without longitudinal stiffeners, and the rolled girders whose record has another
// layout.
bool einträgersteifenentfallen(int16_t qtyp);
Steifenmängel einträgersteifenmängel(int16_t qtyp, core::Krantyp krantyp, const Steifendaten& d,
                                     double ψ);

}  // namespace torvel::statics
