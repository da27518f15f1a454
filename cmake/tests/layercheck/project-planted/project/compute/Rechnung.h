#pragma once
#include "project/report/Kapitel.h"
