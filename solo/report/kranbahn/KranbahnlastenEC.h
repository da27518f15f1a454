#pragma once
// The chapter of the crane runway actions to EN 1991-3 of the single-girder report: classes S
// and C, dynamic factors, the wheel-load diagram and dimensions (first pass), then Qc and Qh of
// the four wheels at the trolley positions A1 and A2, HL, HB, HT and the skewing forces, and in
// the second pass, with dead load on the hook, the self-weight wheel loads. Pass 0 prints
// characteristic values, pass 1 design values. The values come from Kranbahnlasten.
#include <cstdint>
#include <string>

#include "core/Krantyp.h"
#include "solo/compute/kranbahn/Kranbahn.h"

namespace torvel::solo {

// One pass (fall1 0 or 1) on the current output object. A wheel base of 0 or a crane without
// any load ends the chapter with an error (std::domain_error). Each plan restores ScaleTop.
void KranbahnlastenEC(const Kranbahnauftrag& a, int16_t fall1, int16_t anzahlkatzen,
                      const Kranbahnergebnis& e);

// The class texts "S0".."S9" and "C0".."C9" ("C01", "C02") from the project's base data.
std::string sklassebahnlasten(const Kranbahnauftrag& a, float LAMFaktor);
std::string cklassebahnlasten(const Kranbahnauftrag& a);

// The plans of the chapter, not to scale, in mm from the origin the chapter sets; guides
// differ when führungsmass is not radstand. The wheel-load plan leaves Times New Roman 10 and
// the thin line, the horizontal-force plan (fahrtrichtung 1 +X, 2 -X; kraftfall 1 drive, 2
// brake) Times New Roman 8 and the heavy line.
void zeichneradlastenEC(core::Krantyp krantyp, bool KtAsymm, int16_t führung, float radstand,
                        float führungsmass);
void zeichnehorizontallastenEC(core::Krantyp krantyp, int16_t fahrtrichtung, int16_t kraftfall,
                               int16_t führung, float radstand, float führungsmass);

}  // namespace torvel::solo
