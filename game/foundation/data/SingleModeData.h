/*
 * Defines a chapter mode row, the partner of the stage rows in SingleStageReward: a stage number
 * picks one row from each table.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One chapter mode, addressed by position (stage number divided by the mode count):
// reward factors and item drop chances.
#define SINGLE_MODE_COLUMNS(X)                                \
    X(std::string, stagemode, Stagemode)                      \
    X(std::string, stagekey, Stagekey)                        \
    X(double, value1, Value1)                                 \
    X(double, value2, Value2)                                 \
    X(double, value3, Value3)                                 \
    X(double, ruby1, Ruby1)                                   \
    X(double, ruby2, Ruby2)                                   \
    X(double, ruby3, Ruby3)                                   \
    X(double, gem1, Gem1)                                     \
    X(double, gem2, Gem2)                                     \
    X(double, gem3, Gem3)                                     \
    X(double, equip1, Equip1)                                 \
    X(double, equip2, Equip2)                                 \
    X(double, equip3, Equip3)                                 \
    X(std::vector<std::string>, value_string0, Value_String0) \
    X(std::vector<std::string>, value_string1, Value_String1) \
    X(double, exp1, Exp1)                                     \
    X(double, exp2, Exp2)                                     \
    X(double, exp3, Exp3)                                     \
    X(float, gradefactor1, Gradefactor1)                      \
    X(std::vector<float>, gradefactor2, Gradefactor2)         \
    X(std::vector<int>, itemperlist, Itemperlist)
// Integer division picks the row: with a mode count of 10, stage 23 gives 23 / 10 = 2 here and 23
// % 10 = 3 in SingleStageReward. Changing the count therefore remaps both tables. `gradefactor1`
// is a single float while `gradefactor2` is a list, unlike BossMode where both are lists, so code
// cannot treat the two tables alike.
ENGINE_TABLE_ROW(SingleModeData, SINGLE_MODE_COLUMNS)

using SingleMode = engine::DataTable<SingleModeData>;
