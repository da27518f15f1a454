#pragma once
#include "low/compute/kraft/Kraft.h"
