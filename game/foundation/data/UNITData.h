/*
 * Defines the unit row: identity, three tribe columns, combat types, movement and range, then
 * balance figures and totals.
 */
#pragma once

#include <string>

#include "engine/io/DataTable.h"
#include "game/combat/ARMOR.h"
#include "game/combat/ATKTYPE.h"
#include "game/combat/RTYPE.h"
#include "game/combat/SLOTTYPE.h"
#include "game/combat/TRIBE.h"
#include "game/combat/UNIYTYPE.h"
#include "game/roster/UnitGradeType.h"

// One row of the unit catalogue: a unit type with its balance figures, addressed
// by position.
#define UNIT_COLUMNS(X)                              \
    X(int, num, NUM)                                 \
    X(std::string, key, KEY)                         \
    X(int, slotnum, Slotnum)                         \
    X(UnitGradeType, unitgradetype, UNITGRADETYPE)   \
    X(::TRIBE, tribe, TRIBE)                         \
    X(::TRIBE, tribe2, TRIBE2)                       \
    X(::TRIBE, tribe3, TRIBE3)                       \
    X(std::string, name, NAME)                       \
    X(::RTYPE, rtype, RTYPE)                         \
    X(::SLOTTYPE, slottype, SLOTTYPE)                \
    X(::ATKTYPE, atktype, ATKTYPE)                   \
    X(::ARMOR, armor, ARMOR)                         \
    X(::UNIYTYPE, uniytype, UNIYTYPE)                \
    X(float, detect, DETECT)                         \
    X(float, range, RANGE)                           \
    X(float, movespeed, MOVESPEED)                   \
    X(std::string, desc, DESC)                       \
    X(float, hp, HP)                                 \
    X(float, damage, DAMAGE)                         \
    X(float, atkspeed, ATKSPEED)                     \
    X(float, apower, APOWER)                         \
    X(float, rangefactor, RANGEFACTOR)               \
    X(float, skillvalue, SKILLVALUE)                 \
    X(float, skillcool, SKILLCOOL)                   \
    X(float, adfactor, Adfactor)                     \
    X(float, apfactor, Apfactor)                     \
    X(float, dps, DPS)                               \
    X(float, total, Total)                           \
    X(float, totaldamage, Totaldamage)               \
    X(float, totalskill, Totalskill)                 \
    X(float, skillusetime, Skillusetime)             \
    X(float, hpdpstotal, Hpdpstotal)                 \
    X(float, dpshpfactor, Dpshpfactor)               \
    X(std::string, skillactivetype, Skillactivetype)
// Rows are found by position, so `num` and `key` are data to read, not a lookup key; CharactorHero
// is keyed by its own `key` column instead. `tribe`, `tribe2` and `tribe3` are separate columns of
// one type, so code asking whether a unit belongs to a tribe has to test all three. Figures such
// as `dps`, `total` and `hpdpstotal` are stored columns: editing `damage` or `hp` in the data does
// not change them. The column list is one macro line, so each entry but the last needs its
// trailing backslash, and a type with a comma between template arguments would split into extra
// macro arguments.
ENGINE_TABLE_ROW(UNITData, UNIT_COLUMNS)

using UNIT = engine::DataTable<UNITData>;
