#pragma once

#include <string>

#include "engine/io/DataTable.h"
#include "game/combat/TRIBE.h"

// One tribe synergy with its three count thresholds and values, addressed by
// position.
#define SYNERGY_COLUMNS(X)         \
    X(std::string, name, Name)     \
    X(std::string, desc, Desc)     \
    X(std::string, effect, Effect) \
    X(::TRIBE, tribe, TRIBE)       \
    X(int, count1, Count1)         \
    X(int, count2, Count2)         \
    X(int, count3, Count3)         \
    X(float, value1, Value1)       \
    X(float, value2, Value2)       \
    X(float, value3, Value3)
ENGINE_TABLE_ROW(SynergyData, SYNERGY_COLUMNS)

using Synergy = engine::DataTable<SynergyData>;
