#pragma once
// The fatigue inputs of the structure.
// The one header of this area that the rest of the program includes.
#include "duo/compute/ermuedung/Tragwerksermuedung.h"
