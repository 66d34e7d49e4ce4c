/*
 * Keeps one main panel current through panelNum and redraws the currency bar after a switch. Tabs
 * go through Click_Panel, which closes the old panel properly, while the direct openers go through
 * OpenOnly, which hides every panel first. Both look panels up with Panel, so a bad index is
 * logged and skipped.
 */
#include "game/shell/PanelController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

// Null for an index outside the list and for an empty entry, so callers test the result before
// using it.
PanelBase* PanelController::Panel(int num) const {
    if (num < 0 || num >= static_cast<int>(panelBase.size()) || !panelBase[static_cast<size_t>(num)]) {
        engine::Debug::LogError("The lobby has no panel " + std::to_string(num) + ".");
        return nullptr;
    }
    return panelBase[static_cast<size_t>(num)].get();
}

// The old panel is only deactivated, so its Close does not run. panelNum is set even if the lookup
// fails.
void PanelController::OpenOnly(int num) {
    HideAllPanel();
    panelNum = num;
    if (PanelBase* panel = Panel(num)) panel->Open();
    SetDefaultStatus();
}

void PanelController::SetHome() { OpenOnly(PanelBasic); }

void PanelController::SetGame() { OpenOnly(PanelPlay); }

void PanelController::Click_Panel(int num) {
    if (num == panelNum) return;
    // Closing comes before panelNum changes, because the old number is what finds the panel to
    // close.
    if (PanelBase* current = Panel(panelNum)) current->Close();
    panelNum = num;
    if (PanelBase* panel = Panel(num)) panel->Open();
    // The item panel keeps the bar its own Open chose.
    if (num != PanelItem) SetDefaultStatus();
}

void PanelController::HidePanel() {
    if (PanelBase* current = Panel(panelNum)) current->Close();
    SetDefaultStatus();
}

void PanelController::HideAllPanel() {
    for (auto& panel : panelBase) {
        if (panel) panel->gameObject()->SetActive(false);
    }
}

// The two currency pairs exclude each other: isLobby false gives Gem and Gold, true gives Diamond
// and Stone. Scroll, weapon chest and hero experience entries stay as they were.
void PanelController::SetStatus(bool, bool, bool, bool, bool, bool, bool) {
    if (!statusBar) return;
    statusBar->SetGem(!isLobby);
    statusBar->SetGold(!isLobby);
    statusBar->SetDiamond(isLobby);
    statusBar->SetStone(isLobby);
}

void PanelController::SetStatusPanel(bool isGem, bool isDiamond, bool isGold, bool isStone, bool, bool, bool) {
    if (!statusBar) return;
    statusBar->SetGem(isGem);
    statusBar->SetDiamond(isDiamond);
    statusBar->SetGold(isGold);
    statusBar->SetStone(isStone);
    statusBar->SetScroll(false);
    statusBar->SetWeaponChest(false);
    statusBar->SetHeroExp(false);
}
