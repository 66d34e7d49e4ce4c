#pragma once

#include "engine/core/EnumTable.h"

// Unit types.
ENGINE_ENUM(UNIYTYPE, SWORD = 0, ARCHER = 1, SHIELD = 2, MAGE = 3, KEEPER = 4, WALL = 5, FARMER = 6, MINER = 7)
