/*
 * Compares the saved account level with lockLv and sets the label, overlay and button to match; a
 * later level change shows only after another UpdateLock.
 */
#include "game/shell/LevelLock.h"

#include <string>

#include "game/foundation/SaveManager.h"
#include "game/shell/ButtonBase.h"

void LevelLock::UpdateLock() {
    if (lvText) lvText->text = "Lv." + std::to_string(lockLv);
    // Reaching the lock level is enough: with lockLv 5, level 4 is locked and level 5 is open.
    const bool locked = SaveManager::instance->userDataPlayer.userLv < lockLv;
    if (lockPanel) lockPanel->SetActive(locked);
    if (btnPanel) {
        if (auto* button = btnPanel->GetComponent<ButtonBase>()) button->interactable = !locked;
        if (isLockHide) btnPanel->SetActive(!locked);
    }
}
