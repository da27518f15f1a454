#pragma once
// Plate-buckling resistance of one panel as both project programs prove it, and the proof of
// an I-section's flange outstand and web. Stresses in N/mm² (compression negative), lengths in
// mm. Plain C++.
#include <array>
#include <cstdint>
#include <span>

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

struct Kragplattengrenze {
    float R = 0;
    // The double-girder variant's free edge is the less compressed one: "Programmierfehler
    // Beulen1" belongs on the screen.
    bool programmierfehler = false;
};
// Outstand, sigma1 at the free edge, sigma2 at the supported edge.
Kragplattengrenze kragplattengrenze(float fy, float b, float t, float sigma1, float sigma2,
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
    // sigma1 above sigma2: "Programmierfehler Beulen2" belongs on the screen.
    bool programmierfehler = false;
};
// Web panel under the transverse stress of a wheel load over the length c.
Querbeulgrenze querbeulgrenze(float fy, float b, float t, float sigma1, float sigma2, float c,
                              float a);

// Interaction of the longitudinal stress sx (its panel's resistance x) with the transverse
// stress sy (resistance y): (|sx|/Rx)^(1+κx⁴) + (|sy|/Ry)^(1+κy⁴) + |sx·sy|/(Rx·Ry); not
// finite when a stress meets a resistance of 0.
double beulinteraktion(float sx, const Beulgrenze& x, float sy, const Beulgrenze& y);

// σ at point i; out of range throws std::out_of_range.
float spannungspunkt(std::span<const float> sigma, int16_t i);

// One proof line |σ(bis)| of the panel from von to bis against R.
struct Beulzeile {
    int16_t von = 0, bis = 0;
    float wert = 0;  // σ(bis), signed
    float R = 0;
    // The single-girder variant prints no line for a limit of 0.
    bool gedruckt = true;
    bool versagt = false;  // |wert| > R on a printed line
};
// The line of the panel von–bis proved against R under variant v.
Beulzeile beulzeile(int16_t von, int16_t bis, std::span<const float> sigma, float R,
                    const Beulvariante& v);

// The flange outstand and the web of an I-section (points 2, 3 web ends; 4, 6 and 1, 5 the
// free flange edges at 3 and 2). art 1 always proves the flange at point 2.
struct Iprofilbeulen {
    int16_t art = 0;
    float fysteg = 0, fygurt = 0;
    float steghöhe = 0, stegdicke = 0, gurtdicke = 0, gurtbreite = 0;
};
struct Iprofilbeulergebnis {
    Beulzeile gurt, steg;
    bool programmierfehler = false;  // of the outstand's limit
    bool versagt = false;
};
Iprofilbeulergebnis iprofilbeulen(const Iprofilbeulen& p, std::span<const float> sigma,
                                  const Beulvariante& v = zweiträgerbeulen);

}  // namespace torvel::project
