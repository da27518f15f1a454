#pragma once
#include "low/compute/kraft/Hebel.h"
#include "low/compute/moment/Moment.h"
