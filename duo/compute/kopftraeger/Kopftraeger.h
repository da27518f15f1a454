#pragma once
// The end carriages: their basic internal forces and their proof.
// The one header of this area that the rest of the program includes.
#include "duo/compute/kopftraeger/Kopftraegerbeweis.h"
