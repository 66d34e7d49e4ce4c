#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One enhancement value of the S set, addressed by position. `enhtypes` has no
// named values, so it is a plain number.
#define ENHANCE_S_COLUMNS(X)     \
    X(int, enhtypes, ENHTYPES)   \
    X(std::string, desc, Desc)   \
    X(float, value, Value)       \
    X(float, value_ex, Value_Ex)
ENGINE_TABLE_ROW(EnhanceSData, ENHANCE_S_COLUMNS)

using EnhanceS = engine::DataTable<EnhanceSData>;
