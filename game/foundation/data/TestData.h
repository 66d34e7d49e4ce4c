#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One test row: a unit with its slot, level and weapon, addressed by position.
#define TEST_COLUMNS(X)                \
    X(std::string, testname, Testname) \
    X(std::string, unitname, Unitname) \
    X(int, slotnum, Slotnum)           \
    X(int, lv, Lv)                     \
    X(int, weapon, Weapon)
ENGINE_TABLE_ROW(TestData, TEST_COLUMNS)

using Test = engine::DataTable<TestData>;
