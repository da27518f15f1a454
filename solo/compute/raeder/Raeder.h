#pragma once
// The crane and trolley wheels: their spectra and the runs from the project's files, the crane
// wheels' fatigue reference forces, and the static proofs of crane and trolley wheels. The one
// header of solo/compute/raeder/ that the rest of the program includes. Plain C++.

#include "solo/compute/raeder/Katzradlauf.h"
#include "solo/compute/raeder/Katzradrechnung.h"
#include "solo/compute/raeder/Katzradstatikrechnung.h"
#include "solo/compute/raeder/Kranradermuedung.h"
#include "solo/compute/raeder/Kranradlauf.h"
#include "solo/compute/raeder/Kranradrechnung.h"
#include "solo/compute/raeder/Kranradstatikrechnung.h"
