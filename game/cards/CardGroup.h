#pragma once

#include "engine/core/EnumTable.h"

// The groups of cards; the value is the index of the group's picture in the card
// manager's `groupImage` list.
ENGINE_ENUM(CardGroup, Stats = 0, GeneralStats = 1, PlaySelectCard = 2, PlayerCardSelect = 3, WeaponStart = 4,
            ClassCard = 5, WeaponBasic = 6, WeaponBasicSelect = 7, WeaponCard = 8, PlayerCard = 9, MythCard = 10,
            WeaponStartBase = 11, WeaponMastery = 12, JobCard = 13, SelectCard = 14, Mastery2 = 15,
            SelectCardPerLv = 16)
