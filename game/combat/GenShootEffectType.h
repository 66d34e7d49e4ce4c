#pragma once

#include "engine/core/EnumTable.h"

// Where an effect is placed when it spawns.
ENGINE_ENUM(GenShootEffectType, HandRight = 0, HandLeft = 1, Pos = 2, HitPos = 3, Weapon = 4, Center = 5, EnemyPos = 6,
            EnemyOrigin = 7, WeaponPoint = 8, Body = 9, Origin = 10, WorldOrigin = 11)
