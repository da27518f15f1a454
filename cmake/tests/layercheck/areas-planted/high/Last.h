#pragma once
#include <low/compute/kraft/Hebel.h>
