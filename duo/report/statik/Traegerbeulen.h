#pragma once
// Plate-buckling lines of a girder per bridge and load combination: the box group, the
// H-profile girder (outstand, web and the wheel's transverse stress) and the third web of the
// two-cell box.

#include "duo/compute/traeger/Traeger.h"
#include "duo/report/statik/Beulnachweisausgabe.h"

namespace torvel::duo::statik {

// The H-profile girder's lines of a finding.
void hprofilbeulblock(const Hprofilbeulergebnis& e, Beulbericht& b);
// The third web's lines of a finding.
void dreistegbeulblock(const Dreistegbeulergebnis& e, Beulbericht& b);
// The girder's buckling lines of a finding, in order: the box group or the H-profile lines,
// then the third web.
void trägerbeulblock(const Trägerbeulbefund& e, Beulbericht& b);

}  // namespace torvel::duo::statik
