#pragma once

#include <string>

#include "engine/io/DataTable.h"
#include "game/foundation/data/EnhTypeL.h"

// One enhancement value of the L set with its group, addressed by position.
#define ENHANCE_L_COLUMNS(X)        \
    X(EnhTypeL, enhtypel, ENHTYPEL) \
    X(int, grouptype, Grouptype)    \
    X(std::string, desc, Desc)      \
    X(float, value, Value)          \
    X(float, value_ex, Value_Ex)
ENGINE_TABLE_ROW(EnhanceLData, ENHANCE_L_COLUMNS)

using EnhanceL = engine::DataTable<EnhanceLData>;
