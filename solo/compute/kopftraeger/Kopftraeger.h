#pragma once
// The end carriages' proofs: the loads the girder hands them in their frame passes and their
// combinations, point stresses and findings. The one header of solo/compute/kopftraeger/ that the
// rest of the program includes. Plain C++.

#include "solo/compute/kopftraeger/Kopftraegerbeweis.h"
#include "solo/compute/kopftraeger/Kopftraegerrahmen.h"
