#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One account level: its card offer, level-up rewards and the experience needed,
// addressed by the level (`lv`). `exp` is decimal digits kept as text: it can exceed
// any built-in integer.
#define PLAYER_CARD_TYPE_COLUMNS(X)                                       \
    X(int, lv, Lv)                                                        \
    X(std::string, cardtype, Cardtype)                                    \
    X(std::string, desc, Desc)                                            \
    X(int, valueint, Valueint)                                            \
    X(std::vector<std::string>, valuestringlist, Valuestringlist)         \
    X(std::vector<int>, valueintlist, Valueintlist)                       \
    X(std::vector<std::string>, passvaluestringlist, Passvaluestringlist) \
    X(std::vector<int>, passvalueintlist, Passvalueintlist)               \
    X(std::string, exp, Exp)
ENGINE_TABLE_ROW(PlayerCardTypeData, PLAYER_CARD_TYPE_COLUMNS)

using PlayerCardType = engine::DataTable<PlayerCardTypeData>;
