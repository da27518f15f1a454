#pragma once
#include "database/Daten.h"
