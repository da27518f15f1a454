#pragma once
#include "duo/compute/kranbahnwerte/Kranbahnwerte.h"
