#pragma once
#include "platform/Datei.h"
