#pragma once
// The panels of a box section's buckling group as both project programs print them: each
// program decodes its own section and stiffener layout into panels and prints them here, one
// proof line a panel, then the transverse stress under the trolley wheel with its interaction.
// The limits and verdicts are computed in project/compute/Kastenbeulfelder.
// Stresses in N/mm² (compression negative), lengths in mm; sigma by point number.
#include <cstdint>
#include <span>

#include "project/compute/Kastenbeulfelder.h"
#include "project/report/Beulnachweis.h"

namespace torvel::project {

// The line of panel f at the column x0 after a page-break test; sets versagt when it fails.
// Its limit is returned (none for an invalid panel).
Beulgrenze kastenfelddrucken(float x0, const Kastenfeld& f, bool& versagt);
// The transverse line q and its interaction after a page-break test; a failing interaction
// starts at xversagt. Sets versagt on failure.
void querfelddrucken(float x0, float xversagt, const Querfeld& q, bool& versagt);

class Kastenbeulzeilen {
  public:
    // x0: the column of the lines, the width of a label the group measures once.
    Kastenbeulzeilen(std::span<const float> sigma, float x0, const Beulvariante& v)
        : felder_(sigma, v), x0_(x0) {}

    float s(int16_t i) const { return felder_.s(i); }
    float x0() const { return x0_; }
    bool versagt() const { return versagt_; }

    // Internal panel from von to bis, bis the edge whose stress is proved. With zugfrei a panel
    // whose edges are both in tension prints nothing; the page-break test precedes the line.
    Beulgrenze feld(int16_t von, int16_t bis, float breite, float fy, float t, bool zugfrei);
    // Internal panel under the uniform stress of point bis (a flange between webs).
    Beulgrenze gleichfeld(int16_t von, int16_t bis, float breite, float fy, float t);
    // Outstand from the web junction to its free edge rand.
    void kragfeld(int16_t anschluss, int16_t rand, float breite, float fy, float t);

    // The transverse stress sigmay on the web panel from P to U whose depth, yield strength
    // and thickness are given, over the load length c of a panel a long; then the interaction
    // with the top panel kopf. A failing interaction starts at xversagt. The panel's resistance
    // is returned (seitenverhältnisklein: message 988 belongs in the infotext).
    Querbeulgrenze querzeile(float sigmay, int16_t P, int16_t U, float breite, float fy, float t,
                             float c, float a, const Kopffeld& kopf, float xversagt);

  private:
    Kastenbeulfelder felder_;
    float x0_ = 0;
    bool versagt_ = false;
};

}  // namespace torvel::project
