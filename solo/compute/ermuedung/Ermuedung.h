#pragma once
// The fatigue chapter: its record read from the project's files, its loads, stress ranges and
// girder, and the structure's stress-history parameters. The one header of solo/compute/ermuedung/
// that the rest of the program includes. Plain C++.

#include "solo/compute/ermuedung/Ermuedungsdaten.h"
#include "solo/compute/ermuedung/Ermuedungskapitel.h"
#include "solo/compute/ermuedung/Tragwerksermuedung.h"
