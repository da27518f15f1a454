#pragma once
// The main girders: their design with the wheel-load data, the stiffener and twist
// findings, the buckling lines of the girder and of the cantilever root, the cantilever
// proof, the cross-section page's inputs and checks, and the optimiser's order values.
// The one header of this area that the rest of the program includes.
#include "duo/compute/traeger/Auftragswerte.h"
#include "duo/compute/traeger/Endstabbeulen.h"
#include "duo/compute/traeger/Kragarmbeweis.h"
#include "duo/compute/traeger/Querschnittseingabe.h"
#include "duo/compute/traeger/Querschnittspruefung.h"
#include "duo/compute/traeger/Radlasteinleitung.h"
#include "duo/compute/traeger/Traegerbefunde.h"
#include "duo/compute/traeger/Traegerbemessung.h"
#include "duo/compute/traeger/Traegerbeulfelder.h"
