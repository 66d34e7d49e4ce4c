/*
 * Defines the item row: grade and slot, card limits, options with their values, base stats and
 * upgrade costs.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"
#include "game/roster/ItemGrade.h"
#include "game/roster/ItemSlotType.h"
#include "game/roster/WeaponType.h"

// One row of the item table, addressed by position ("ITEM" + row number).
#define ITEM_COLUMNS(X)                                   \
    X(std::string, key, Key)                              \
    X(std::string, name, Name)                            \
    X(ItemGrade, itemgrade, ITEMGRADE)                    \
    X(int, statscount, Statscount)                        \
    X(int, cardcount, Cardcount)                          \
    X(int, maxcardcount, Maxcardcount)                    \
    X(std::vector<std::string>, cardtypelist, Cardtypelist) \
    X(ItemSlotType, itemslottype, ITEMSLOTTYPE)           \
    X(WeaponType, weapontype, WEAPONTYPE)                 \
    X(std::string, haveoption, Haveoption)                \
    X(float, haveoptionvalue, Haveoptionvalue)            \
    X(std::string, upgradetype, Upgradetype)              \
    X(float, upgradevalue, Upgradevalue)                  \
    X(std::string, uniqueopt, Uniqueopt)                  \
    X(float, uniquevalue, Uniquevalue)                    \
    X(float, str, STR)                                    \
    X(float, dex, DEX)                                    \
    X(float, con, CON)                                    \
    X(float, inte, INTE)                                  \
    X(float, wis, WIS)                                    \
    X(int, upgradecoststart, Upgradecoststart)            \
    X(int, upgradecostmax, Upgradecostmax)                \
    X(std::string, model, Model)                          \
    X(int, weight, Weight)
// The identity of an item is its row number: row 12 is "ITEM12". Inserting or removing a row above
// it gives the later items different identities, so new items belong at the end. `key` is an
// ordinary column and gives no keyed lookup. `haveoption`, `upgradetype` and `uniqueopt` are text,
// each followed by its own float value, so a name and its value need editing together.
ENGINE_TABLE_ROW(ItemData, ITEM_COLUMNS)

using Item = engine::DataTable<ItemData>;
