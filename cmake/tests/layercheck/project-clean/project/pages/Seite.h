#pragma once
#include "project/compute/Rechnung.h"
#include "project/report/Kapitel.h"
