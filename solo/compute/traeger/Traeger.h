#pragma once
// The girder's proofs: the proof at the governing trolley position with its design forces, von
// Mises, the angle trolley's local flange proof, plate buckling, welds and stiffeners, the wheel
// loads on the flange and their local stresses, and the cantilever proof. The one header of
// solo/compute/traeger/ that the rest of the program includes. Plain C++.

#include "solo/compute/traeger/Flanschrechnung.h"
#include "solo/compute/traeger/Kragarmbeweis.h"
#include "solo/compute/traeger/Radlasten.h"
#include "solo/compute/traeger/Steifenbefunde.h"
#include "solo/compute/traeger/Traegerbemessung.h"
#include "solo/compute/traeger/Traegerbeulfelder.h"
#include "solo/compute/traeger/Vergleichsbefund.h"
#include "solo/compute/traeger/Winkellokalbefund.h"
