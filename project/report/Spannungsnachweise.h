#pragma once
// Von Mises proof lines of a girder section and the weld ratio lines between its plates, as
// both project programs print them: the values as plain C++, the lines on the output object.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "project/compute/Vergleichsgrenzen.h"
#include "project/report/Berichtslauf.h"
#include "project/report/Nachweisdruck.h"
#include "statics/Kehlnaht.h"

namespace torvel::project {

// One von Mises line of point i against grenze, "Tau =" at taux; true when the point fails. A
// limit of 0 or less or a value that is not finite fails with text 399 in place of the limit.
bool vergleichszeile(int i, float sigma, float tau, float grenze, double taux,
                     const char* anteilmaske);

struct Vergleichsspannungswerte {
    std::span<const float> sigma, tau;  // index = point number
    float sigmasek = 0;
    int16_t qtyp = 0;
    int16_t punktanzahl = 0;
    float fyug = 0, fyog = 0, fysteg1 = 0, fysteg2 = 0, fyprofil = 0, fyog3 = 0, fysteg3 = 0;
};

// The von Mises lines; grenzspannung (index = point number) receives each point's limit.
// Every point above its own limit is printed, also with "Nur  Max". A point that no rule
// names is held against the weakest plate.
void vergleichsspannungausgabe1(const Vergleichsspannungswerte& w, std::span<float> grenzspannung,
                                Berichtsziel& ziel);

// One weld of the ratio group (without the 2025 edition).
struct Nahtverhältnis {
    bool gültig = false;  // throat, length and strengths positive and the values finite
    float aw = 0, tauw = 0, sigmaz = 0, tauR = 0, sigmaR = 0, sigmazR = 0, U = 0;
    bool versagt = false;
};
// Throat capped at 1.4 t_min (d = 1) or 0.7 t_min; w = 0 lowers the transverse limit by 0.9.
Nahtverhältnis nahtverhältnisrechnen(float sigma, float tau, float fy1, float fy2, float a,
                                     int16_t w, int16_t d, float t1, float t2, float l, float F);

// One weld of the 2025 edition at its given throat: the formulas the optimisers prove too.
using statics::Naht2025;
using statics::naht2025grenzrechnen;
using statics::naht2025rechnen;
using statics::profilnaht2025grenzrechnen;
using statics::profilnaht2025rechnen;
using statics::stegnaht2025grenzrechnen;
using statics::stegnaht2025rechnen;
// One 2025 weld line of point i at y: |σ⊥| = |τ⊥| and its limit, τ∥, σv against fw; an
// invalid weld prints text 399.
void naht2025zeile(int16_t i, float y, const Naht2025& n, float fw);

struct Nahtwerte {
    int16_t qtyp = 0, punktanzahl = 0;
    std::span<const float> sigma, tau;
    float fy1 = 0, fy2 = 0;  // the 2025 edition takes fy1
    float fw = 0;            // 2025 edition: limit of the equivalent weld stress
    float a = 0;
    int16_t w = 1, d = 0;
    float t1 = 0, t2 = 0, l = 0, F = 0;
    // Single-girder program: the limit of |σ| as the caller gives it, in place of
    // min(fy1, fy2) / 1.1 (spannungsausgabe1).
    std::optional<float> sigmagrenz;
};

// The points a box or two-cell section proves its welds at.
std::span<const int16_t> nahtpunkte(int16_t qtyp, int16_t punktanzahl, int16_t (&puffer)[2]);

// Ratio lines of box and two-cell sections.
void spannungsausgabe2(const Nahtwerte& w, Berichtsziel& ziel);
// Weld lines of box and two-cell sections, 2025 edition.
void spannungsausgabe3(const Nahtwerte& w, Berichtsziel& ziel);

// The weld of a rolled-profile part (point punktanzahl - 1), throat capped at the thinner plate.
Nahtverhältnis profilnahtverhältnisrechnen(float sigma, float tau, float fy1, float fy2, float a,
                                           int16_t w, float t1, float t2, float l, float F);
// Ratio lines of sections with a rolled-profile part.
void trägerverhältnisausgabe(const Nahtwerte& w, Berichtsziel& ziel);
// Weld lines of sections with a rolled-profile part, 2025 edition. mitKlammerabstand prints
// "Abs(Sigma |) " with a blank before the bracket.
void spannungsausgabe1(const Nahtwerte& w, Berichtsziel& ziel, bool mitKlammerabstand = false);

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
    // 2025 edition: 7 proves point 7 alone with F2 and no heading; another value but 0 prints
    // no σ⊥ comparison.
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
// Ratio lines of sections whose trolley runs on the bottom flange, and of the end strut.
void spannungsausgabe4(const Stegnahtwerte& w, Berichtsziel& ziel);
// Their weld lines, 2025 edition.
void spannungsausgabe5(const Stegnahtwerte& w, Berichtsziel& ziel);

// A failed stiffener check: I_st / I_req in "0.###" in red, then " (", the text and ")"; the
// text alone goes to the failure list. Without a ratio (a zero plate value) text 399 stands
// in its place.
void steifenmeldung(std::optional<double> verhältnis, int text, Berichtslauf& lauf);

}  // namespace torvel::project
