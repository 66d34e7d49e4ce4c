/*
 * Raises one unit type's saved level by one, after checking that the list exists and holds that
 * type.
 */
#include "game/combat/UnitUpgrade.h"

#include <string>

#include "engine/core/Debug.h"

void UnitUpgrade::IncrementUpgradeValues(int statsType) {
    if (!upgradeList) {
        engine::Debug::LogError("The unit-type upgrade levels are missing; type " + std::to_string(statsType) +
                                " is not raised.");
        return;
    }
    // The bound is the loaded list's own size, as a saved list may be shorter than the enum.
    if (statsType < 0 || statsType >= static_cast<int>(upgradeList->size())) {
        engine::Debug::LogError("Unit type " + std::to_string(statsType) + " is outside the " +
                                std::to_string(upgradeList->size()) + " upgrade levels; nothing is raised.");
        return;
    }
    (*upgradeList)[static_cast<size_t>(statsType)] += 1;
}
