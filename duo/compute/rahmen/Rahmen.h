#pragma once
// The frame analysis of the double-girder bridge as the proofs take it: what the chapters hand
// in and the force tables they get back, the run itself with the solver started through a
// hook, the element loads and the internal forces. The model, the member values, the load
// cases and the packing of results stay inside the area.
// The one header of this area that the rest of the program includes.
#include "duo/compute/rahmen/Elementlasten.h"
#include "duo/compute/rahmen/Loeserlauf.h"
#include "duo/compute/rahmen/Rahmenargumente.h"
#include "duo/compute/rahmen/Rahmenberechnung.h"
#include "duo/compute/rahmen/Schnittkraefte.h"
#include "duo/compute/rahmen/Tafel.h"
