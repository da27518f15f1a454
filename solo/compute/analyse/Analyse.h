#pragma once
// The single girder's analysis as the proofs take it: the frame loads into the end carriages,
// the internal forces of girder, end carriages and cantilever roots load case by load case,
// the wind cases, the frame corner's redundant moment, and the tables and input arrays they
// share.
// The one header of this area that the rest of the program includes.
#include "solo/compute/analyse/Endwind.h"
#include "solo/compute/analyse/Kernfelder.h"
#include "solo/compute/analyse/Kragarm.h"
#include "solo/compute/analyse/Lastfall.h"
#include "solo/compute/analyse/Rahmen.h"
#include "solo/compute/analyse/Rahmenformeln.h"
#include "solo/compute/analyse/Schnittkraefte.h"
#include "solo/compute/analyse/SchnittkraefteWK.h"
#include "solo/compute/analyse/Schnittkrafttabelle.h"
#include "solo/compute/analyse/Wind.h"
