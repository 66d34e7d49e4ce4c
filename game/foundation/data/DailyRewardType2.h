#pragma once

#include "engine/core/EnumTable.h"

// Second reward of a day of the daily reward.
ENGINE_ENUM(DailyRewardType2, Gem = 0, Steel = 1, Chest = 2)
