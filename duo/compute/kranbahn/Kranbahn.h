#pragma once
// The runway loads: the reading stage and the computing stages.
// The one header of this area that the rest of the program includes.
#include "duo/compute/kranbahn/Kranbahnrechnung.h"
