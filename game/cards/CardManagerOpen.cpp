// The opening and closing of the level-card and chest offers.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/PointMenu.h"

namespace {

// The saved level-card or chest slot `slot`, or null (logged) when there is none.
RandomReward* OfferSlot(bool chest, int slot) {
    const std::string kind = chest ? "Chest" : "Level-card";
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError(kind + " offers need the save manager; slot " + std::to_string(slot) + " does not open.");
        return nullptr;
    }
    std::vector<RandomReward>& slots = chest ? save->equippedInfo.chestReward : save->equippedInfo.lvReward;
    if (slot >= 0 && slot < static_cast<int>(slots.size())) return &slots[static_cast<size_t>(slot)];
    engine::Debug::LogError(kind + " offer slot " + std::to_string(slot) + " does not exist (0 to " +
                            std::to_string(static_cast<int>(slots.size()) - 1) + "); nothing opens.");
    return nullptr;
}

}  // namespace

bool CardManager::BeginOpen(int points, bool force) {
    AudioManager::OnCollectOpen();
    if (engine::Text* label = desc.get()) {
        Utility::SetLocalizeAddLocalize(label);
        label->text = engine::Localization::Get("RemainCount") + " <color=orange>" + std::to_string(points) + "</color>";
    }
    remainChest = points;
    return points > 0 || force;
}

void CardManager::ShowSelectPanel() {
    if (!selectPanel) {
        engine::Debug::LogError("The card manager has no offer panel; the offer is not shown.");
        return;
    }
    if (BackBtnManager::instance) {
        engine::Ref<engine::Transform> panel(selectPanel);
        BackBtnManager::instance->AddPanel(selectPanel->gameObject(), [panel] {
            if (panel) panel->gameObject()->SetActive(false);
            if (PointMenu::instance) PointMenu::instance->InitMenu();
        });
    }
    selectPanel->gameObject()->SetActive(true);
}

void CardManager::OpenLevelSelect(int slot, bool force) {
    RandomReward* offer = OfferSlot(false, slot);
    if (!offer || !BeginOpen(offer->rewardCount, force)) return;
    // TODO(CardManager): GenLvSelectPanel(slot), the draw or re-show of the slot's offer.
    ShowSelectPanel();
}

void CardManager::OpenRewardSelect(int index) {
    RandomReward* offer = OfferSlot(true, index);
    if (!offer || !BeginOpen(offer->rewardCount, false)) return;
    // TODO(CardManager): GenRewardSelectPanel(index), the draw or re-show of the chest's offer.
    ShowSelectPanel();
}

void CardManager::CloseCardSelect() {
    // TODO(CardList): every owned-card list view of cardLists re-initialised (CardList::Init).
    if (selectPanel) selectPanel->gameObject()->SetActive(false);
}

bool CardManager::IsSelectPanelShown() const {
    return selectPanel && selectPanel->gameObject()->activeInHierarchy();
}
