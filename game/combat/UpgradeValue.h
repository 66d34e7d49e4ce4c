#pragma once

#include <array>

#include "game/combat/UnitStatsType.h"

// Per-stat levels used by the stat calculation, indexed by the stat's value.
struct UpgradeValue {
    std::array<int, kUnitStatsTypeCount> upgradeList{};

    // Every level 0 except Damage, HP and MagicDamage, which start at 1.
    void Init() {
        upgradeList.fill(0);
        upgradeList[static_cast<size_t>(UnitStatsType::Damage)] = 1;
        upgradeList[static_cast<size_t>(UnitStatsType::HP)] = 1;
        upgradeList[static_cast<size_t>(UnitStatsType::MagicDamage)] = 1;
    }

    // A stat outside the list is ignored.
    void SetUpgradeValue(UnitStatsType statsType, int value) {
        const int i = static_cast<int>(statsType);
        if (i < 0 || i >= kUnitStatsTypeCount) return;
        upgradeList[static_cast<size_t>(i)] = value;
    }
};
