#pragma once
#include "high/shared/Teil.h"
