#pragma once

#include <optional>

#include "game/cards/CardValueWay.h"
#include "game/combat/UNIYTYPE.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/data/CardData.h"

// A card-table row with the names it carries resolved once, when the card manager takes
// up the table: the stat it adds to, how it is applied and, for a unit-type card, the
// unit type it applies to. Stat rebuilds read these instead of parsing names.
struct CardRow {
    const CardData* data = nullptr;          // the row itself (never null in a built index)
    std::optional<UnitStatsType> stat;       // `valuestring` as a stat; none when it names no stat
    CardValueWay way = CardValueWay::Other;  // `valueway`
    std::optional<UNIYTYPE> unitType;        // `valuestring2` of a "UnitTypeStats" card; none otherwise
};
