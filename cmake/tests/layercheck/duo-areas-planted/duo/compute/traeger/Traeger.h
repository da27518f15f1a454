#pragma once
#include "duo/compute/kombinationen/KombinationenAB.h"
