#pragma once

#include "engine/core/EnumTable.h"

// What kind of enemy a unit is; the spawner sets it. Any value but NORMAL counts as a boss.
// Player units keep NORMAL.
ENGINE_ENUM(EnemyType, NORMAL = 0, EPIC = 1, RANDOMBOSS = 2, STAGEBOSS = 3, MONSTER = 4, RAIDMODE = 5, NOT_ENEMY = 6)
