#pragma once

#include "engine/core/EnumTable.h"

// Reach: R can attack air units.
ENGINE_ENUM(RTYPE, R = 0, M = 1, MR = 2)
