#pragma once
// Proof lines of an end-carriage section for one load combination, as both project programs
// print them: von Mises stresses at the proof points, the longitudinal welds (ratio rows, or
// shear rows of the 2025 edition) and the plate-buckling panels.
// Stresses in N/mm² (compression negative), lengths in mm; sigma and tau by point number.
#include "project/compute/Kopftraegerpruefung.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Spannungsnachweise.h"

namespace torvel::project {

// The rows of a block as its plain proof found them, with the failure block when it fails:
// von Mises rows (fehlertext names them in the failure list), ratio weld rows, and the shear
// weld rows of the 2025 edition against fyktnaht.
void kopfträgermisesblock(const Kopfträgermisesbefund& b, int16_t fehlertext, Berichtsziel& ziel);
void kopfträgerverhältnisblock(const Kopfträgerverhältnisbefund& b, Berichtsziel& ziel);
void kopfträgerschubblock(const Kopfträgerschubbefund& b, bool hängekran, float fyktnaht,
                          Berichtsziel& ziel);
// The buckling rows of the compressed panels: box end carriage (the caller prints the
// heading), and suspension crane, text 58 first when gruppenüberschrift.
void kopfträgerkastenbeulblock(const Kopfträgerbeulbefund& b, Berichtsziel& ziel);
void kopfträgerhängebeulblock(const Kopfträgerbeulbefund& b, bool gruppenüberschrift,
                              Berichtsziel& ziel);

}  // namespace torvel::project
