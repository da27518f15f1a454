#pragma once
#include <high/Last.h>
