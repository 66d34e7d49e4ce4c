#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One enhancement value, addressed by position. `enhtype` has no named values, so
// it is a plain number.
#define ENHANCE_COLUMNS(X)       \
    X(int, enhtype, ENHTYPE)     \
    X(std::string, desc, Desc)   \
    X(float, value, Value)       \
    X(float, value_ex, Value_Ex)
ENGINE_TABLE_ROW(EnhanceData, ENHANCE_COLUMNS)

using Enhance = engine::DataTable<EnhanceData>;
