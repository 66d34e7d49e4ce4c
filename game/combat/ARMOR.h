#pragma once

#include "engine/core/EnumTable.h"

// Armour kind.
ENGINE_ENUM(ARMOR, L = 0, H = 1, B = 2)
