#include "low/compute/kraft/Hebel.h"
