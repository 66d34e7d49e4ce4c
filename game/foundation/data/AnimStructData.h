/*
 * Declares the attack animation row from a single column list, which the row macro expands
 * together with the key column, and names the table type that holds such rows.
 */
#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One attack animation: its clip and the `Effect` rows it spawns. Key: `name`.
#define ANIM_STRUCT_COLUMNS(X)                       \
    X(std::string, name, Name)                       \
    X(std::string, desc, Desc)                       \
    X(std::string, animclip, Animclip)               \
    X(std::string, shootobject, Shootobject)         \
    X(std::string, shooteffect, Shooteffect)         \
    X(std::string, hiteffect, Hiteffect)             \
    X(std::string, aoeeffect, Aoeeffect)             \
    X(std::string, buffeffect, Buffeffect)           \
    X(std::string, slasheffect, Slasheffect)         \
    X(std::string, killeffect, Killeffect)           \
    X(std::string, bodyeffect, Bodyeffect)           \
    X(std::string, weaponeffect, Weaponeffect)       \
    X(std::string, animtype, Animtype)               \
    X(std::string, classattacktype, Classattacktype) \
    X(float, range, Range)
// The last argument picks the key column, so it must match a field in the list. The animation and
// effect columns hold plain text, so this type does not check that they name something real.
ENGINE_KEYED_TABLE_ROW(AnimStructData, ANIM_STRUCT_COLUMNS, name)

using AnimStruct = engine::DataTable<AnimStructData>;
