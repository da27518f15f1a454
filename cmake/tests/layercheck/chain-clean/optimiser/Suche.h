#pragma once
#include "statics/Nachweis.h"
#include "sectionengine/Werte.h"
