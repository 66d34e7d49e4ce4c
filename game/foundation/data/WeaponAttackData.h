/*
 * Builds the row type WeaponAttackData from a single column list and names the table of such rows
 * WeaponAttack.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One weapon's attack and skill figures, addressed by position.
#define WEAPON_ATTACK_COLUMNS(X)                             \
    X(std::string, weapontype, Weapontype)                   \
    X(std::string, desc, Desc)                               \
    X(std::string, desc2, Desc2)                             \
    X(std::string, rs_type, RS_Type)                         \
    X(int, rs_value, RS_Value)                               \
    X(std::string, dmgtype, Dmgtype)                         \
    X(std::string, activeskillcardbase, Activeskillcardbase) \
    X(std::string, skillname, Skillname)                     \
    X(float, skillvalue, Skillvalue)                         \
    X(float, skillvalue1, Skillvalue1)                       \
    X(float, skillvalue2, Skillvalue2)                       \
    X(std::string, wb_type, WB_Type)                         \
    X(std::vector<std::string>, cc, CC)
// Each X entry gives a column's C++ type and two spellings of its name. No key column is passed
// here, unlike with ENGINE_KEYED_TABLE_ROW. A column added after the last needs a backslash on the
// line before it to stay in the list.
ENGINE_TABLE_ROW(WeaponAttackData, WEAPON_ATTACK_COLUMNS)

using WeaponAttack = engine::DataTable<WeaponAttackData>;
