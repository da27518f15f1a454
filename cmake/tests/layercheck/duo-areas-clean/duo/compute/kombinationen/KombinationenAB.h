#pragma once
#include "duo/compute/kraeftetafel/Kraeftetafel.h"
