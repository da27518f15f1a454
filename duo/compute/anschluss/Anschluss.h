#pragma once
// The girder-to-end-carriage connection: its basic internal forces, bolts, weld group and
// proof.
// The one header of this area that the rest of the program includes.
#include "duo/compute/anschluss/Anschlussbeweis.h"
#include "duo/compute/anschluss/Anschlussnahtrechnung.h"
#include "duo/compute/anschluss/Schraubenrechnung.h"
