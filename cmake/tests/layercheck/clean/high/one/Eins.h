#pragma once
#include "high/shared/Teil.h"
#include "low/Basis.h"
