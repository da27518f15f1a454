#pragma once
// The chapter of the crane runway actions to EN 1991-3: classes S and C, dynamic factors,
// wheel-load diagram and dimensions (first pass), then Qc and Qh per wheel at the trolley
// positions A1 and A2, HL, HB, HT, the skewing forces and, with dead load on the hook, the
// self-weight wheel loads. Pass 0 prints characteristic values, pass 1 design values.
#include <cstdint>

#include "duo/report/Berichtszustand.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"

namespace torvel::duo::kranbahn {

// One pass (fall1 0 or 1) on the current output object. A wheel base of 0 or a crane without
// any load ends the chapter with an error (std::domain_error).
void KranbahnlastenEC(Berichtszustand& z, int16_t fall1, int16_t anzahlkatzen,
                      const Kranbahnwerte& w);

}  // namespace torvel::duo::kranbahn
