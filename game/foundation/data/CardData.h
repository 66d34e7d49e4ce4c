/*
 * Gathers in one row type the text, grouping, numbers and prices that differing kinds of card
 * share, with lookup by name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One card: a player, job, weapon, class, skill or mastery card. Key: `cardname`.
#define CARD_COLUMNS(X)                                     \
    X(std::string, key, Key)                                \
    X(std::string, cardname, Cardname)                      \
    X(std::string, desc, Desc)                              \
    X(int, weight, Weight)                                  \
    X(int, cardgrade, Cardgrade)                            \
    X(std::string, cardgroup, Cardgroup)                    \
    X(std::string, cardgroup2, Cardgroup2)                  \
    X(std::string, cardgroup3, Cardgroup3)                  \
    X(bool, isactive, Isactive)                             \
    X(std::string, valueway, Valueway)                      \
    X(std::string, valuestring, Valuestring)                \
    X(std::string, valuestring2, Valuestring2)              \
    X(std::string, valuetype, Valuetype)                    \
    X(float, value1, Value1)                                \
    X(float, value2, Value2)                                \
    X(float, value3, Value3)                                \
    X(float, value4, Value4)                                \
    X(float, perlevel1, Perlevel1)                          \
    X(float, perlevel2, Perlevel2)                          \
    X(float, perlevel3, Perlevel3)                          \
    X(float, perlevel4, Perlevel4)                          \
    X(float, adfactor, Adfactor)                            \
    X(float, apfactor, Apfactor)                            \
    X(int, ruby, Ruby)                                      \
    X(int, gold, Gold)                                      \
    X(bool, isname, Isname)                                 \
    X(std::string, precard, Precard)                        \
    X(std::vector<std::string>, cardinfolist, Cardinfolist)
// The lookup key is `cardname`, not the column called `key`, so the two must not be mixed up when
// asking for a card. The four `value` columns stand beside four `perlevel` columns with matching
// numbers; add or drop them in pairs. `valueway`, `valuetype` and the three group columns are
// plain text, so the compiler cannot catch a misspelt value in the data or in code that compares
// against it.
ENGINE_KEYED_TABLE_ROW(CardData, CARD_COLUMNS, cardname)

using Card = engine::DataTable<CardData>;
