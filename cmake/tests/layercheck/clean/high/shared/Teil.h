#pragma once
#include "low/Basis.h"
