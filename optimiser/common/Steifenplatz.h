#pragma once
// Where the search keeps the top flange's stiffener of a form.
#include "core/Querschnittscode.h"

namespace torvel::optimiser {

// The search variable of St5 for a form that uses it: `erster`, the first stiffener variable,
// and one more for each web stiffener (St1 to St4) the form uses. 0 for a form without St5.
inline int st5variable(core::Querschnittscode q, int erster) {
    const core::Steifenbelegung st = core::steifenInGebrauch(q);
    if (!st[5]) return 0;
    return erster + st[1] + st[2] + st[3] + st[4];
}

}  // namespace torvel::optimiser
