#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One mission, addressed by position (row n goes with saved mission n). Target at
// level n: min(value1 + n * valuelevel, valuemax).
#define MISSION_COLUMNS(X)                 \
    X(std::string, name, Name)             \
    X(std::string, rewardtype, Rewardtype) \
    X(int, reward, Reward)                 \
    X(std::string, desc, Desc)             \
    X(int, value1, Value1)                 \
    X(int, valuelevel, Valuelevel)         \
    X(int, valuemax, Valuemax)
ENGINE_TABLE_ROW(MissionData, MISSION_COLUMNS)

using Mission = engine::DataTable<MissionData>;
