#pragma once
// Moved to duo/compute/Schraeglaufkraefte.h; this path stays until the static chapter includes it
// from there.
#include "duo/compute/Schraeglaufkraefte.h"
