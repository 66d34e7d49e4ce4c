#pragma once

#include "engine/core/EnumTable.h"

// Tribe of a unit.
ENGINE_ENUM(TRIBE, None = 0, Human = 1, Orc = 2, Elf = 3, Undead = 4, UnderGround = 5, Summon = 6, Animal = 7,
            Monster = 8, Totem = 9, Skeleton = 10, Dummy6 = 11, Dummy7 = 12, RaidMode = 13, BossMode = 14, Enemy = 15)
