#pragma once
#include "low/compute/basis/Basis.h"
