#pragma once
// Moved to duo/files/Krandatenleser.h; this path stays until the static chapter includes it from
// there.
#include "duo/files/Krandatenleser.h"
