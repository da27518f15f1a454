#pragma once
#include "high/one/Eins.h"
