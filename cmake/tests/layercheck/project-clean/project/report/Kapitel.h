#pragma once
#include "project/compute/Rechnung.h"
#include "project/files/Format.h"
