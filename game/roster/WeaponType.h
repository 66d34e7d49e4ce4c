/*
 * Lists the item kinds, with explicit numbers from 0 to 11.
 */
#pragma once

#include "engine/core/EnumTable.h"

ENGINE_ENUM(WeaponType, Sword = 0, Chest = 1, Ring = 2, Staff = 3, Shoulder = 4, Neck = 5, Axe = 6, Pant = 7,
            Trinket = 8, Dagger = 9, Boot = 10, Back = 11)
