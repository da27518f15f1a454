#pragma once
// Plate-buckling resistance of one panel and the buckling proof lines both project programs
// print: the line of one panel, the I-section group and the red failure block.
// Stresses in N/mm² (compression negative), lengths in mm.
#include <cstdint>
#include <span>
#include <string>

#include "project/report/Berichtslauf.h"

namespace torvel::project {

// What the two project programs do differently.
struct Beulvariante {
    // Single-girder program: a reference stress of 0 gives the limit 0, and a limit of 0
    // prints no proof line.
    bool grenzenullohnerandspannung = false;
    // Double-girder program: an outstand whose free edge is the less compressed one brings
    // "Programmierfehler Beulen1" and keeps ψ above 1; the single-girder program cuts ψ to 1.
    bool kragplattenmeldung = true;
    // Double-girder program: the I-section group prints its heading itself.
    bool gruppenüberschrift = true;
    // Single-girder program: a panel without width, thickness or yield strength prints its
    // line as failed with text 399.
    bool blechprüfen = false;
};
inline constexpr Beulvariante zweiträgerbeulen{false, true, true, false};
inline constexpr Beulvariante einträgerbeulen{true, false, false, true};

struct Beulgrenze {
    float R = 0;      // resistance fy·κ/1.1
    float kappa = 0;  // reduction factor
};

// Buckling coefficients of the stress ratio ψ: internal panel, and outstand with the larger
// compression at its free edge.
float beulbeiwertinnen(float psi);
float beulbeiwertkragplatte(float psi);

// Reduction factor of the slenderness; the pieces do not join at 0.635 and 1.26.
double beulabminderung(float lambda);

// Internal panel under longitudinal stress; sigma1 is the more compressed edge. The
// single-girder variant gives R = 0 and keeps kappa for sigma1 = 0 (kappa holds the
// caller's previous value on entry).
Beulgrenze beulwertberechnen(float fy, float b, float t, float sigma1, float sigma2,
                             const Beulvariante& v = zweiträgerbeulen, float kappa = 0);
// Outstand, sigma1 at the free edge, sigma2 at the supported edge.
float beulwertkragplatte(float fy, float b, float t, float sigma1, float sigma2,
                         const Beulvariante& v = zweiträgerbeulen);

struct Querbeulwert {
    float k = 0;
    // Aspect ratio below 0.5: k = 12, and message 988 belongs in the report's infotext.
    bool seitenverhältnisklein = false;
};
// Buckling coefficient under a transverse load spread over c on a panel a long, b deep.
Querbeulwert beulbeiwertquer(float a, float b, float c);

struct Querbeulgrenze : Beulgrenze {
    bool seitenverhältnisklein = false;
};
// Web panel under the transverse stress of a wheel load over the length c.
Querbeulgrenze beulwertquer(float fy, float b, float t, float sigma1, float sigma2, float c,
                            float a);

// A proof line of the panel from von to bis: the quantity's name at x0 - 18, its absolute
// value ending at x0 + 20, at x0 + 25 "<=   " or the given failure sign, R and the
// utilisation. Sets versagt when the value exceeds R.
void beulvergleichszeile(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                         float wert, float R, const std::string& größer, bool& versagt);

// The same line for a value that cannot be formed (a zero divisor): the failure sign and
// text 399 in place of value and resistance. Sets versagt.
void beulzeileungültig(float& y, float x0, int16_t von, int16_t bis, const std::string& größe,
                       const std::string& größer, bool& versagt);

// One proof line |σ(bis)| against R at the column x0; y is the line's top. Sets versagt
// when the line fails, never resets it.
void beulverhältnisausgabe(float& y, float x0, int16_t von, int16_t bis,
                           std::span<const float> sigma, float R, bool& versagt,
                           const Beulvariante& v = zweiträgerbeulen);

// Interaction of the longitudinal stress sx (its panel's resistance x) with the transverse
// stress sy (resistance y): (|sx|/Rx)^(1+κx⁴) + (|sy|/Ry)^(1+κy⁴) + |sx·sy|/(Rx·Ry); not
// finite when a stress meets a resistance of 0.
double beulinteraktion(float sx, const Beulgrenze& x, float sy, const Beulgrenze& y);

// The interaction line: text 62 and V with its comparison with 1, at xhält when V <= 1, else
// at xversagt; a V that is not finite prints text 399 and fails. Sets versagt on failure.
void interaktionszeile(double V, float xhält, float xversagt, bool& versagt);

// Width of the label of a proof line from von to bis: where its columns are placed.
float beulspalte(const std::string& von, const std::string& bis);

// Red text 49, the failure flag and fehlertext0 + " " + text 363 in the failure list.
void beulfehlerblock(Berichtslauf& lauf, const std::string& fehlertext0);

// The flange outstand and the web of an I-section (points 2, 3 web ends; 4, 6 and 1, 5 the
// free flange edges at 3 and 2). art 1 always proves the flange at point 2.
struct Iprofilbeulen {
    int16_t art = 0;
    float fysteg = 0, fygurt = 0;
    float steghöhe = 0, stegdicke = 0, gurtdicke = 0, gurtbreite = 0;
};
void beulzeileausgabe(const Iprofilbeulen& p, std::span<const float> sigma, Berichtslauf& lauf,
                      const std::string& fehlertext0, const Beulvariante& v = zweiträgerbeulen);

}  // namespace torvel::project
