#pragma once
// Two-cell box girder sections (codes 311 to 319): main cell between web 1
// and the middle web, a lower second cell (the Zelle2 of the call) between the
// middle web and web 3, which carries the rail; the members with a 1 after
// the web-stiffener count have St5 under the main top flange. Every routine
// calls AZWB2Z, QUER1, QUER2 and EINHSP.
//
// HSV: height of web 1 and the middle web times the cosine of the web angle;
// TS2: the middle web; ST1, ST3 on web 1, ST2, ST4 on the middle web, ST5
// always the last record; MIRROR other than 1 mirrors the section about its
// vertical axis. YS is measured from the middle of the bottom flange (which
// mirrors with the section), YM from the middle web.

#include "sectionengine/TORVELCALCFORM.h"

namespace torvel::section {

void K2Z0ST(const Kastenmasse& k, float SB, float SH, int MIRROR, Einheitsspannungen& ESP,
            Querschnittswerte& w, float SEKFLBR, float ABSTAND, const Zelle2& zelle);
void K2Z1ST(const Kastenmasse& k, const Steife& ST1, float SB, float SH, int MIRROR,
            Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            const Zelle2& zelle);
void K2Z2ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, float SB, float SH,
            int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
            const Zelle2& zelle);
void K2Z3ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3, float SB,
            float SH, int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
            float ABSTAND, const Zelle2& zelle);
void K2Z4ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
            const Steife& ST4, float SB, float SH, int MIRROR, Einheitsspannungen& ESP,
            Querschnittswerte& w, float SEKFLBR, float ABSTAND, const Zelle2& zelle);
void K2Z11ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST5, float SB, float SH,
             int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR,
             float ABSTAND, const Zelle2& zelle);
void K2Z21ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST5,
             float SB, float SH, int MIRROR, Einheitsspannungen& ESP, Querschnittswerte& w,
             float SEKFLBR, float ABSTAND, const Zelle2& zelle);
void K2Z31ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST5, float SB, float SH, int MIRROR, Einheitsspannungen& ESP,
             Querschnittswerte& w, float SEKFLBR, float ABSTAND, const Zelle2& zelle);
void K2Z41ST(const Kastenmasse& k, const Steife& ST1, const Steife& ST2, const Steife& ST3,
             const Steife& ST4, const Steife& ST5, float SB, float SH, int MIRROR,
             Einheitsspannungen& ESP, Querschnittswerte& w, float SEKFLBR, float ABSTAND,
             const Zelle2& zelle);

}  // namespace torvel::section
