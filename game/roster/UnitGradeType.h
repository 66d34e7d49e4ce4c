#pragma once

#include "engine/core/EnumTable.h"

// Grade of a hero or unit.
ENGINE_ENUM(UnitGradeType, Normal = 0, Rare = 1, Epic = 2, Legendary = 3, Myth = 4)
