#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One tuning value of the "General" table: one row serves every type, each read
// taking its own column. Key: `name`.
#define GENERAL_COLUMNS(X)                                      \
    X(std::string, name, Name)                                  \
    X(std::string, desc, Desc)                                  \
    X(float, value_float, Value_Float)                          \
    X(int, value_int, Value_Int)                                \
    X(std::string, value_string, Value_String)                  \
    X(std::vector<float>, value_float_list, Value_Float_List)   \
    X(std::vector<int>, value_int_list, Value_Int_List)
ENGINE_KEYED_TABLE_ROW(GeneralData, GENERAL_COLUMNS, name)

using General = engine::DataTable<GeneralData>;
