/*
 * Defines a mostly textual row for a castle kind, in which `num` and `key` are ordinary columns
 * that give no keyed lookup.
 */
#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One castle kind, addressed by position.
#define CASTLE_COLUMNS(X)                \
    X(int, num, NUM)                     \
    X(std::string, key, KEY)             \
    X(std::string, name, NAME)           \
    X(std::string, desc, DESC)           \
    X(std::string, skillname, Skillname)
ENGINE_TABLE_ROW(CASTLEData, CASTLE_COLUMNS)

using CASTLE = engine::DataTable<CASTLEData>;
