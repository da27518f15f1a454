#pragma once
#include "project/files/Format.h"
