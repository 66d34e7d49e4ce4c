#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "game/cards/CardInfo.h"
#include "game/cards/CardRow.h"

// One entry of the owned-card dictionary: the merged card and the first card-table row of
// its name (null when the table has none), found once by the merge.
struct OwnedCard : CardInfo {
    const CardRow* row = nullptr;
};

// The owned-card dictionary: card name to owned card, in first-insertion order. A name
// is looked up as it comes (a view or a literal) without making a string.
using OwnedCardDic = engine::OrderedMap<std::string, OwnedCard, engine::TextKeyHash>;
