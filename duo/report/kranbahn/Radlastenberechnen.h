#pragma once
// Moved to duo/compute/Radlastenberechnen.h; this path stays until the static chapter includes it
// from there.
#include "duo/compute/Radlastenberechnen.h"
