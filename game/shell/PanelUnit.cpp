/*
 * Brings the upgrade slots, scroll count and priced buttons up to date while opening, then hands
 * over to the base Open, which shows the panel. Without an UpgradeManager only the slots are
 * refreshed.
 */
#include "game/shell/PanelUnit.h"

#include "game/economy/ButtonCost.h"
#include "game/roster/UpgradeManager.h"
#include "game/shell/ButtonBase.h"

void PanelUnit::Open() {
    for (auto& slot : list) {
        if (slot) slot->UpdateSlot();
    }
    // The panel's priced controls are not redrawn by balance changes while it is hidden.
    if (UpgradeManager* upgrades = UpgradeManager::instance.get()) {
        upgrades->UptadeScrollCount();
        if (upgrades->statsResetBtn) upgrades->statsResetBtn->UpdateBtnInfo(true);
        // A button that is unset or has no ButtonCost component is skipped, so the others still
        // refresh.
        for (const auto* button : {&upgrades->heroStatsCardBtn, &upgrades->weaponCardBtn, &upgrades->unitUpgradeCardBtn}) {
            ButtonCost* price = *button ? (*button)->GetComponent<ButtonCost>() : nullptr;
            if (price) price->UpdateBtnInfo(true);
        }
    }
    PanelBase::Open();
}
