#pragma once
// Von Mises proof lines of a girder section and the weld ratio lines between its plates, as
// both project programs print them: the values as plain C++, the lines on the output object.
#include <cstdint>
#include <span>
#include <string>

#include "project/Berichtslauf.h"

namespace torvel::project {

// Design limit of a plate: fy / 1.045.
float grenzspannungrechnen(float fy);
// sqrt(sigma² + 3 tau²).
float vergleichsspannungrechnen(float sigma, float tau);

struct Vergleichsspannungswerte {
    std::span<const float> sigma, tau;  // index = point number
    float sigmasek = 0;
    int16_t qtyp = 0;
    int16_t punktanzahl = 0;
    float fyug = 0, fyog = 0, fysteg1 = 0, fysteg2 = 0, fyprofil = 0, fyog3 = 0, fysteg3 = 0;
};

struct Berichtsziel {
    Berichtslauf& lauf;
    const std::string& fehlertext0;
    bool nurMax = true;  // "Nur  Max"; false for "All"
};

// Red text 49 after a failed block and fehlertext0 + " " + the given print text in the list.
void nachweisfehlerblock(Berichtsziel& ziel, int text);

// The von Mises lines; grenzspannung (index = point number) receives each point's limit.
// Every point above its own limit is printed, also with "Nur  Max".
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

// One weld of the 2025 edition at its given throat.
struct Naht2025 {
    bool gültig = false;
    float senkrecht = 0, parallel = 0, sigmav = 0, grenze = 0;
    bool versagt = false;
};
Naht2025 naht2025rechnen(float tau, float fy, float fw, float a, float t, float l, float F);

struct Nahtwerte {
    int16_t qtyp = 0, punktanzahl = 0;
    std::span<const float> sigma, tau;
    float fy1 = 0, fy2 = 0;  // the 2025 edition takes fy1
    float fw = 0;            // 2025 edition: limit of the equivalent weld stress
    float a = 0;
    int16_t w = 1, d = 0;
    float t1 = 0, t2 = 0, l = 0, F = 0;
};

// The points a box or two-cell section proves its welds at.
std::span<const int16_t> nahtpunkte(int16_t qtyp, int16_t punktanzahl, int16_t (&puffer)[2]);

// Ratio lines of box and two-cell sections.
void spannungsausgabe2(const Nahtwerte& w, Berichtsziel& ziel);
// Weld lines of box and two-cell sections, 2025 edition.
void spannungsausgabe3(const Nahtwerte& w, Berichtsziel& ziel);

}  // namespace torvel::project
