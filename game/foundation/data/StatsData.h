#pragma once

#include "engine/io/DataTable.h"
#include "game/combat/UnitStatsType.h"

// One stat's item, collection and card values and its cap. Key: `unitstatstype`
// (an enumeration: readers match it themselves).
#define STATS_COLUMNS(X)                           \
    X(UnitStatsType, unitstatstype, UNITSTATSTYPE) \
    X(bool, ispercent, Ispercent)                  \
    X(float, iteminitvalue, Iteminitvalue)         \
    X(float, itemupgradevalue, Itemupgradevalue)   \
    X(bool, ismax, Ismax)                          \
    X(float, maxvalue, Maxvalue)                   \
    X(float, haveinitvalue, Haveinitvalue)         \
    X(float, haveupgradevalue, Haveupgradevalue)   \
    X(float, cardinitvalue, Cardinitvalue)         \
    X(float, cardupgradevalue, Cardupgradevalue)
ENGINE_TABLE_ROW(StatsData, STATS_COLUMNS)

using Stats = engine::DataTable<StatsData>;
