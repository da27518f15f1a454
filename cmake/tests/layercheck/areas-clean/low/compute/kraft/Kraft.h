#pragma once
#include <low/compute/basis/Basis.h>
#include "low/compute/moment/Moment.h"
