/*
 * Defines an artifact row with its text, grade, weight, counts and cap.
 */
#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One artifact of the collection, addressed by position.
#define COLLECTION_COLUMNS(X)          \
    X(std::string, name, Name)         \
    X(std::string, keydesc, Keydesc)   \
    X(std::string, tempdesc, Tempdesc) \
    X(std::string, cardname, Cardname) \
    X(float, weight, Weight)           \
    X(int, grade, Grade)               \
    X(int, count, Count)               \
    X(int, countperlv, Countperlv)     \
    X(int, max, Max)
// `cardname` is an ordinary column here and does not key this table, though it shares its name
// with the key of the Card table.
ENGINE_TABLE_ROW(CollectionData, COLLECTION_COLUMNS)

using Collection = engine::DataTable<CollectionData>;
