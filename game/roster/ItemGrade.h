#pragma once

#include "engine/core/EnumTable.h"

// Rarity of an item.
ENGINE_ENUM(ItemGrade, Normal = 0, Rare = 1, Epic = 2, Legendary = 3, Myth = 4)
