#pragma once
// The order data chapter: classification, load spectrum, paths, test loads, risk factor,
// rail state, site and wind of the base data.
#include "duo/report/Berichtszustand.h"

namespace torvel::duo {

void basisdatenausgabe(Berichtszustand& z);

}  // namespace torvel::duo
