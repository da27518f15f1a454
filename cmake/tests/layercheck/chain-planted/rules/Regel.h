#pragma once
#include "wheelrail/Rad.h"
