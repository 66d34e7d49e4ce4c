#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One enhancement value of the L set with its group, addressed by position.
// `enhtypel` has no named values, so it is a plain number.
#define ENHANCE_L_COLUMNS(X)     \
    X(int, enhtypel, ENHTYPEL)   \
    X(int, grouptype, Grouptype) \
    X(std::string, desc, Desc)   \
    X(float, value, Value)       \
    X(float, value_ex, Value_Ex)
ENGINE_TABLE_ROW(EnhanceLData, ENHANCE_L_COLUMNS)

using EnhanceL = engine::DataTable<EnhanceLData>;
