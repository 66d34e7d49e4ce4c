#pragma once

#include <optional>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/io/Json.h"
#include "game/combat/UNIYTYPE.h"

// The saved upgrade level of each unit type, indexed by the type's value.
struct UnitUpgrade {
    std::optional<std::vector<int>> upgradeList;

    // One level of 1 per unit type, in type order.
    void Init() { upgradeList = std::vector<int>(static_cast<size_t>(engine::EnumCount<UNIYTYPE>()), 1); }

    // One level more for that unit type. A record without a list, or a type outside it,
    // is logged and left as it is.
    void IncrementUpgradeValues(int statsType);
};

#define UNIT_UPGRADE_FIELDS(X) X(upgradeList)
ENGINE_JSON_RECORD(UnitUpgrade, UNIT_UPGRADE_FIELDS)
