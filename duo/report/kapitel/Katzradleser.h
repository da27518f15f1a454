#pragma once
// Moved to duo/compute/Katzradleser.h; this path stays until the static chapter includes it from
// there.
#include "duo/compute/Katzradleser.h"
