#pragma once
// Open and rolled sections (codes 101 to 121): box with an opening in one web,
// rolled H-profiles alone, with a rail and with a lower part of their own,
// rolled channel alone and closed by a plate. Each routine fills the plate
// table, corrects for the rolling fillets and calls QUER1, QUER2, EINHSP.

#include "sectionengine/TORVELRQUERKERN.h"

namespace torvel::section {

// 101: HA opening height in web 2, H overall height, B width, flange and web thicknesses.
void OKTR(float HA, float H, float B, float TO, float TU, float TS1, float TS2,
          Einheitsspannungen& ESP, Querschnittswerte& w);

// 102: rolled H-profile (flange thickness before web thickness).
void HPOS(float HPROF, float BPROF, float TPROF, float SPROF, float RPROF, Einheitsspannungen& ESP,
          Querschnittswerte& w);

// 103: H-profile with a rail SB wide, SH high on the top flange (SB = SH = 0: none).
void HPMS(float HPROF, float BPROF, float TPROF, float SPROF, float RPROF, float SH, float SB,
          Einheitsspannungen& ESP, Querschnittswerte& w);

// 110: H-profile whose lower flange and lower web have dimensions of their own.
void HPSUG(float HPROF, float BPROF, float TPROF, float SPROF, float RPROF, float RU, float HSU,
           float BU, float SU, float TU, Einheitsspannungen& ESP, Querschnittswerte& w);

// 120: rolled channel closed by a plate TP thick across the flange tips.
void UMITPLATTE(float HPROF, float BPROF, float SPROF, float TPROF, float RPROF, float TP,
                Einheitsspannungen& ESP, Querschnittswerte& w);

// 121: rolled channel.
void UPROF(float HPROF, float BPROF, float SPROF, float TPROF, float RPROF, Einheitsspannungen& ESP,
           Querschnittswerte& w);

// Own second moment of the four root fillets of radius R of a rolled profile [mm^4].
float KEHLE(float R);

}  // namespace torvel::section
