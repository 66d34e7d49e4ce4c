#pragma once

#include "engine/core/EnumTable.h"

// Where a squad may stand.
ENGINE_ENUM(SLOTTYPE, ALL = 0, MELEE = 1, AIR = 2)
