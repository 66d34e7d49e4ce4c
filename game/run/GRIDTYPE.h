#pragma once

#include "engine/core/EnumTable.h"

// The side a board cell belongs to.
ENGINE_ENUM(GRIDTYPE, PLAYER = 0, ENEMY = 1, NONE = 2)
