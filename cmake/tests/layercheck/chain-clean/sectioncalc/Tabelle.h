#pragma once
#include "common/Druck.h"
