#pragma once

#include <string>

#include "engine/io/DataTable.h"
#include "game/roster/WeaponType.h"

// The random options an item of one weapon type can roll (`opt1` to `opt7`, stat
// names). Key: `weapontype` (an enumeration: readers match it themselves).
#define ITEM_OPT_COLUMNS(X)               \
    X(WeaponType, weapontype, WEAPONTYPE) \
    X(std::string, opt1, Opt1)            \
    X(std::string, opt2, Opt2)            \
    X(std::string, opt3, Opt3)            \
    X(std::string, opt4, Opt4)            \
    X(std::string, opt5, Opt5)            \
    X(std::string, opt6, Opt6)            \
    X(std::string, opt7, Opt7)
ENGINE_TABLE_ROW(ItemOptData, ITEM_OPT_COLUMNS)

using ItemOpt = engine::DataTable<ItemOptData>;
