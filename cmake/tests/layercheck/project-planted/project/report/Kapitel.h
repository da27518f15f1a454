#pragma once
#include "project/pages/Seite.h"
