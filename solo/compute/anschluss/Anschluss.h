#pragma once
// The girder-to-end-carriage connection: its fixed data, the weld stresses of a welded girder end
// per unit force and the proof per end carriage and combination. The one header of
// solo/compute/anschluss/ that the rest of the program includes. Plain C++.

#include "solo/compute/anschluss/Anschlussbeweis.h"
#include "solo/compute/anschluss/Anschlussnahtrechnung.h"
#include "solo/compute/anschluss/Anschlussvorbereitung.h"
