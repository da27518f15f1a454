#pragma once
#include "sectioncalc/Tabelle.h"
