#pragma once
#include "duo/compute/kombinationen/Kombinationen.h"
#include "duo/compute/schraeglaufkraefte/Schraeglaufkraefte.h"
