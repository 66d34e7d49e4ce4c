/*
 * Defines a day row that holds two separate rewards, each a type with its own count.
 */
#pragma once

#include "engine/io/DataTable.h"
#include "game/foundation/data/DailyRewardType.h"
#include "game/foundation/data/DailyRewardType2.h"

// One day of the daily reward, addressed by position.
#define DAILY_COLUMNS(X)                                    \
    X(int, daycount, Daycount)                              \
    X(DailyRewardType, dailyrewardtype, DAILYREWARDTYPE)    \
    X(int, rewardcount, Rewardcount)                        \
    X(DailyRewardType2, dailyrewardtype2, DAILYREWARDTYPE2) \
    X(int, rewardcount2, Rewardcount2)
// The two types are distinct enumerations: Chest is 2 in both, but 1 means Rare in the first and
// Steel in the second.
ENGINE_TABLE_ROW(DailyData, DAILY_COLUMNS)

using Daily = engine::DataTable<DailyData>;
