#pragma once
// The load combinations of groups A, B and C for girder, cantilever, end carriage and
// connection, and the frame their evaluators follow.
// The one header of this area that the rest of the program includes.
#include "duo/compute/kombinationen/KombinationenAB.h"
#include "duo/compute/kombinationen/KombinationenC.h"
#include "duo/compute/kombinationen/Kombinationsrahmen.h"
