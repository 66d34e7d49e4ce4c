/*
 * Defines the hero row: identity and text, five base stats, combat types, card setup, upgrade
 * costs and starting state, looked up by its text key.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"
#include "game/combat/ARMOR.h"
#include "game/combat/ATKTYPE.h"
#include "game/combat/RTYPE.h"
#include "game/combat/UNIYTYPE.h"
#include "game/roster/UnitGradeType.h"

// One row of the hero table: a hero or unit type of the player's roster. Key: `key`.
#define CHARACTOR_HERO_COLUMNS(X)                               \
    X(int, id, ID)                                              \
    X(int, weight, Weight)                                      \
    X(std::string, key, KEY)                                    \
    X(std::string, name, NAME)                                  \
    X(std::string, desc, Desc)                                  \
    X(std::string, slottype, Slottype)                          \
    X(UnitGradeType, unitgradetype, UNITGRADETYPE)              \
    X(std::vector<std::string>, tribe, TRIBE)                   \
    X(float, detect, DETECT)                                    \
    X(float, range, RANGE)                                      \
    X(float, movespeed, MOVESPEED)                              \
    X(float, str, STR)                                          \
    X(float, dex, DEX)                                          \
    X(float, con, CON)                                          \
    X(float, inte, INTE)                                        \
    X(float, wis, WIS)                                          \
    X(::ATKTYPE, atktype, ATKTYPE)                              \
    X(::ARMOR, armor, ARMOR)                                    \
    X(::UNIYTYPE, uniytype, UNIYTYPE)                           \
    X(::RTYPE, rtype, RTYPE)                                    \
    X(std::string, skill, Skill)                                \
    X(std::string, have, Have)                                  \
    X(int, cardslotstart, Cardslotstart)                        \
    X(int, upgradecost, Upgradecost)                            \
    X(int, upgradecostmax, Upgradecostmax)                      \
    X(std::vector<std::string>, cardlist, Cardlist)             \
    X(std::vector<int>, cardvaluelist, Cardvaluelist)           \
    X(std::string, uniqueopt, Uniqueopt)                        \
    X(float, uniquevalue, Uniquevalue)                          \
    X(std::vector<std::string>, upgradelist, Upgradelist)       \
    X(int, grididx, Grididx)                                    \
    X(int, startlv, Startlv)                                    \
    X(int, startgrade, Startgrade)
// The `::` before ATKTYPE, ARMOR, UNIYTYPE and RTYPE ties each to the type at global scope, since
// the same word is also the spelling of the column. `tribe` is a list of strings here, while the
// UNIT table spreads tribes over three typed columns, so the two cannot be compared without
// converting; `slottype` differs in the same way. `cardlist` and `cardvaluelist` are two lists
// whose lengths the types do not tie together, so code that walks both by one index has to stay
// within the shorter. Changing `key` in the data changes what lookups must ask for, while `id` and
// `name` play no part in them.
ENGINE_KEYED_TABLE_ROW(CharactorHeroData, CHARACTOR_HERO_COLUMNS, key)

using CharactorHero = engine::DataTable<CharactorHeroData>;
