#pragma once
#include "duo/compute/rahmen/Rahmen.h"
