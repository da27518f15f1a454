#pragma once
#include "rules/Regel.h"
