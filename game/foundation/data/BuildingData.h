/*
 * Defines a building row that mixes display text with numbers for cost, time, reward and level
 * growth.
 */
#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One town building, addressed by position.
#define BUILDING_COLUMNS(X)                    \
    X(std::string, buildingname, Buildingname) \
    X(int, townidx, Townidx)                   \
    X(int, buildingidx, Buildingidx)           \
    X(int, maxcount, Maxcount)                 \
    X(std::string, name, Name)                 \
    X(std::string, desc, Desc)                 \
    X(float, value, Value)                     \
    X(int, time, Time)                         \
    X(float, lvfactor, Lvfactor)               \
    X(float, peoplefactor, Peoplefactor)       \
    X(int, cost, Cost)                         \
    X(int, maxreward, Maxreward)
// `townidx` and `buildingidx` are plain columns, not a lookup key: a building is found by its row
// position, whatever numbers these two hold.
ENGINE_TABLE_ROW(BuildingData, BUILDING_COLUMNS)

using Building = engine::DataTable<BuildingData>;
