/*
 * Defines an enhancement row with a kind, text and two values; the L and S tables keep separate
 * row types.
 */
#pragma once

#include <string>

#include "engine/io/DataTable.h"
#include "game/foundation/data/EnhType.h"

// One enhancement value, addressed by position.
#define ENHANCE_COLUMNS(X)       \
    X(EnhType, enhtype, ENHTYPE) \
    X(std::string, desc, Desc)   \
    X(float, value, Value)       \
    X(float, value_ex, Value_Ex)
ENGINE_TABLE_ROW(EnhanceData, ENHANCE_COLUMNS)

using Enhance = engine::DataTable<EnhanceData>;
