/*
 * Describes one row that pairs starting amounts with per-level amounts for rubies and gems, next
 * to limits on enemy growth.
 */
#pragma once

#include "engine/io/DataTable.h"

// Boss stage rewards and enemy growth, addressed by position.
#define BOSS_STAGE_REWARD_COLUMNS(X)                       \
    X(int, clearrubystart, Clearrubystart)                 \
    X(int, clearrubyperlevel, Clearrubyperlevel)           \
    X(int, clearrewardgemstart, Clearrewardgemstart)       \
    X(int, clearrewardgemperlevel, Clearrewardgemperlevel) \
    X(int, perroundlvupcount, Perroundlvupcount)           \
    X(int, gradeupcount, Gradeupcount)                     \
    X(int, maxunitcount, Maxunitcount)                     \
    X(float, bossidxfactor, Bossidxfactor)                 \
    X(float, bossidxreward, Bossidxreward)
// No column is declared as a key, so the order of the rows is their address; inserting one shifts
// the rows after it.
ENGINE_TABLE_ROW(BossStageRewardData, BOSS_STAGE_REWARD_COLUMNS)

using BossStageReward = engine::DataTable<BossStageRewardData>;
