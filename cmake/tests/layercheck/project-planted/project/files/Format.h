#pragma once
#include "project/compute/Rechnung.h"
