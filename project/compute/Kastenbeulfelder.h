#pragma once
// The panels of a box section's buckling group: one limit and verdict a panel, and the
// transverse stress under the trolley wheel with its interaction. Each program decodes its own
// section and stiffener layout into panels. Stresses in N/mm² (compression negative), lengths
// in mm; sigma by point number. Plain C++.
#include <cstdint>
#include <optional>
#include <span>

#include "project/compute/Beulgrenzen.h"

namespace torvel::project {

// The top panel of a web: what the transverse check combines with.
struct Kopffeld {
    float breite = 0, R = 0, kappa = 0, sigma = 0;
    int16_t unten = 0;  // lower point of the panel
};

// A panel's longitudinal line. ungültig: the single-girder variant's panel without width,
// thickness or yield strength, which fails with text 399 and has no limit.
struct Kastenfeld {
    Beulzeile zeile;
    Beulgrenze grenze;
    bool ungültig = false;
    bool programmierfehler = false;  // "Programmierfehler Beulen1" of an outstand
};

// The transverse line on the web panel from P to U and its interaction. ungültig: no web
// panel, plate, yield strength or panel length (single-girder variant): both lines fail.
struct Querfeld {
    int16_t P = 0, U = 0;
    float sigmay = 0;
    Querbeulgrenze grenze;  // seitenverhältnisklein: message 988 belongs in the infotext
    double V = 0;           // interaction
    bool ungültig = false;
    bool versagt = false;             // |sigmay| > R
    bool interaktionversagt = false;  // V > 1, or V not finite
};

class Kastenbeulfelder {
  public:
    Kastenbeulfelder(std::span<const float> sigma, const Beulvariante& v) : sigma_(sigma), v_(v) {}

    float s(int16_t i) const { return spannungspunkt(sigma_, i); }

    // Internal panel from von to bis, bis the edge whose stress is proved. With zugfrei a panel
    // whose edges are both in tension has no line.
    std::optional<Kastenfeld> feld(int16_t von, int16_t bis, float breite, float fy, float t,
                                   bool zugfrei) const;
    // Internal panel under the uniform stress of point bis (a flange between webs).
    Kastenfeld gleichfeld(int16_t von, int16_t bis, float breite, float fy, float t) const;
    // Outstand from the web junction to its free edge rand.
    Kastenfeld kragfeld(int16_t anschluss, int16_t rand, float breite, float fy, float t) const;
    // The transverse stress sigmay on the web panel from P to U whose depth, yield strength
    // and thickness are given, over the load length c of a panel a long; its interaction with
    // the top panel kopf.
    Querfeld querfeld(float sigmay, int16_t P, int16_t U, float breite, float fy, float t, float c,
                      float a, const Kopffeld& kopf) const;

  private:
    bool ungültig(float breite, float fy, float t) const;
    Kastenfeld innenfeld(int16_t von, int16_t bis, float breite, float fy, float t,
                         float sigma2) const;

    std::span<const float> sigma_;
    Beulvariante v_;
};

}  // namespace torvel::project
