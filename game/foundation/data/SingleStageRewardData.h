/*
 * Defines a stage row whose position is the remainder of the stage number, so the same rows serve
 * again in each chapter mode.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One stage of the single mode, addressed by position (stage number modulo the
// mode count): enemy level, clear rewards, enemy lists and events.
#define SINGLE_STAGE_REWARD_COLUMNS(X)                            \
    X(std::string, stagekey, Stagekey)                            \
    X(int, stagecount, Stagecount)                                \
    X(double, unitlevelfactor, Unitlevelfactor)                   \
    X(double, value1, Value1)                                     \
    X(double, value2, Value2)                                     \
    X(double, value3, Value3)                                     \
    X(std::vector<std::string>, clearrewardlist, Clearrewardlist) \
    X(std::vector<int>, clearrewardcount, Clearrewardcount)       \
    X(int, clearequip, Clearequip)                                \
    X(double, cleargold, Cleargold)                               \
    X(double, clearexp, Clearexp)                                 \
    X(int, maxunitcount, Maxunitcount)                            \
    X(std::vector<std::string>, normalunitlist, Normalunitlist)   \
    X(std::vector<std::string>, epicunitlist, Epicunitlist)       \
    X(std::string, bossunit, Bossunit)                            \
    X(std::vector<std::string>, eventstage, Eventstage)           \
    X(std::vector<std::string>, eventboss, Eventboss)
// Because rows repeat, an edit to row 3 reaches stages 3, 13 and 23 when the mode count is 10.
// `clearrewardlist` and `clearrewardcount` are separate lists whose types do not tie their lengths
// together. `normalunitlist` and `epicunitlist` can hold several units, but `bossunit` is one
// string.
ENGINE_TABLE_ROW(SingleStageRewardData, SINGLE_STAGE_REWARD_COLUMNS)

using SingleStageReward = engine::DataTable<SingleStageRewardData>;
