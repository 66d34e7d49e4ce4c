#pragma once

#include <string>

#include "engine/io/DataTable.h"
#include "game/foundation/data/EnhTypeS.h"

// One enhancement value of the S set, addressed by position.
#define ENHANCE_S_COLUMNS(X)        \
    X(EnhTypeS, enhtypes, ENHTYPES) \
    X(std::string, desc, Desc)      \
    X(float, value, Value)          \
    X(float, value_ex, Value_Ex)
ENGINE_TABLE_ROW(EnhanceSData, ENHANCE_S_COLUMNS)

using EnhanceS = engine::DataTable<EnhanceSData>;
