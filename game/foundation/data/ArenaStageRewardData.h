/*
 * Declares the arena level row from a single column list and names its table type; the row macro
 * gets no key column, unlike a keyed table's.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One arena level: events, balance values and rewards, addressed by position.
// `valueintlist` is a list of text, as the worksheet has it.
#define ARENA_STAGE_REWARD_COLUMNS(X)                             \
    X(int, lv, Lv)                                                \
    X(std::string, desc, Desc)                                    \
    X(std::vector<std::string>, cardtype, Cardtype)               \
    X(std::string, eventtype, Eventtype)                          \
    X(std::string, bossvalue, Bossvalue)                          \
    X(float, balancevalue1, Balancevalue1)                        \
    X(float, balancevalue2, Balancevalue2)                        \
    X(float, balancevalue3, Balancevalue3)                        \
    X(float, value1, Value1)                                      \
    X(float, value2, Value2)                                      \
    X(float, value3, Value3)                                      \
    X(int, valueint, Valueint)                                    \
    X(std::vector<std::string>, valuestringlist, Valuestringlist) \
    X(std::vector<std::string>, valueintlist, Valueintlist)
// With rows addressed by position, inserting or reordering them changes which level an index
// reaches, and `lv` does not correct for it. Entries of `valueintlist` need converting before they
// can be used as numbers.
ENGINE_TABLE_ROW(ArenaStageRewardData, ARENA_STAGE_REWARD_COLUMNS)

using ArenaStageReward = engine::DataTable<ArenaStageRewardData>;
