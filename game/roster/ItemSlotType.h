#pragma once

#include "engine/core/EnumTable.h"

// Where an item is worn; a hero wears at most one item per slot type.
ENGINE_ENUM(ItemSlotType, Weapon = 0, Armor = 1, Ring = 2, All = 3)
