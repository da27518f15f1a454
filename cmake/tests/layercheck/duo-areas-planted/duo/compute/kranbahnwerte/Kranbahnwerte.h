#pragma once
#include "duo/compute/schraeglaufkraefte/Schraeglaufkraefte.h"
