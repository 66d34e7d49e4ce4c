/*
 * Defines the integer columns for castle growth: hit points, experience and rewards.
 */
#pragma once

#include "engine/io/DataTable.h"

// Castle hit points, experience and level rewards, addressed by position.
#define CASTLE_LEVEL_COLUMNS(X)          \
    X(int, starthp, Starthp)             \
    X(int, perlevel, Perlevel)           \
    X(int, maxhp, Maxhp)                 \
    X(int, gridaddlevel, Gridaddlevel)   \
    X(int, lexpstart, Lexpstart)         \
    X(int, lexpfactor, Lexpfactor)       \
    X(int, lvrewardgold, Lvrewardgold)   \
    X(int, lvrewardgem, Lvrewardgem)     \
    X(int, levelupfactor, Levelupfactor) \
    X(int, gradeupfactor, Gradeupfactor) \
    X(int, maxexp, Maxexp)
// Every column is an int, so factors such as `levelupfactor` and `lexpfactor` hold whole numbers
// only; a fractional factor would need a different column type.
ENGINE_TABLE_ROW(CastleLevelData, CASTLE_LEVEL_COLUMNS)

using CastleLevel = engine::DataTable<CastleLevelData>;
