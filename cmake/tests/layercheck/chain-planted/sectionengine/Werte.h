#pragma once
#include "optimiser/Suche.h"
