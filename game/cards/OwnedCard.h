#pragma once

#include "game/cards/CardInfo.h"
#include "game/cards/CardRow.h"

// One entry of the owned-card dictionary: the merged card and the first card-table row of
// its name (null when the table has none), found once by the merge.
struct OwnedCard : CardInfo {
    const CardRow* row = nullptr;
};
