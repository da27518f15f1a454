#pragma once
// The crane runway loads: the run and what it hands back. The one header of solo/compute/kranbahn/
// that the rest of the program includes. Plain C++.

#include "solo/compute/kranbahn/Kranbahnergebnis.h"
#include "solo/compute/kranbahn/Kranbahnrechnung.h"
