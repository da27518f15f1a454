#pragma once
#include "../one/Eins.h"
#include "high/../low/Basis.h"
