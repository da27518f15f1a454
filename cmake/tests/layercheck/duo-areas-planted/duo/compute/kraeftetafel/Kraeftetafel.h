#pragma once
#include "duo/compute/kombinationen/Kombinationen.h"
