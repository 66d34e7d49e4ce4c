#pragma once

#include "engine/core/EnumTable.h"

// First reward of a day of the daily reward.
ENGINE_ENUM(DailyRewardType, Ticket = 0, Rare = 1, Chest = 2, Epic = 3, Legiondary = 4)
