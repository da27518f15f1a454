#pragma once
// One run of the double-girder optimiser after the transfer file.

#include "optimiser/common/RunFrame.h"

namespace torvel::optimiser::duo {

Ergebnis lauf(const Uebergabe& uebergabe);

}  // namespace torvel::optimiser::duo
