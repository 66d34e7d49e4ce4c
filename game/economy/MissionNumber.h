#pragma once

#include "engine/core/EnumTable.h"

// The missions whose progress the game counts; the value is the mission's slot in the
// saved quest list.
ENGINE_ENUM(MissionNumber, KillEnemy = 0, Equip = 1, Skill = 2, SkillLevelUp = 3, AdBuff = 4, EquipMerge = 5)
