#pragma once
// The trolley and crane wheels: their calculations with the inputs they gather, the
// governing trolley wheels, and the static proofs' forces and records.
// The one header of this area that the rest of the program includes.
#include "duo/compute/raeder/Katzradauftrag.h"
#include "duo/compute/raeder/Katzraddaten.h"
#include "duo/compute/raeder/Katzradkraefte.h"
#include "duo/compute/raeder/Katzradrechnung.h"
#include "duo/compute/raeder/Katzradstatikrechnung.h"
#include "duo/compute/raeder/Kranradkraefte.h"
#include "duo/compute/raeder/Kranradlauf.h"
#include "duo/compute/raeder/Kranradrechnung.h"
#include "duo/compute/raeder/Kranradstatikrechnung.h"
