// The opening and closing of the offers.
#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/cards/CardList.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/run/StageManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/PointMenu.h"

namespace {

// The saved level-card or chest slot `slot`, or null (logged) when there is none.
RandomReward* OfferSlot(bool chest, int slot) {
    // The sentence built from this word begins with a capital here, while the picks use the
    // lower-case form inside a sentence.
    const std::string kind = chest ? "Chest" : "Level-card";
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError(kind + " offers need the save manager; slot " + std::to_string(slot) + " does not open.");
        return nullptr;
    }
    std::vector<RandomReward>& slots = chest ? save->equippedInfo.chestReward : save->equippedInfo.lvReward;
    // The result points straight into the saved vector. Changes made through it are changes to the
    // save, and it must be dropped once that vector is resized.
    if (slot >= 0 && slot < static_cast<int>(slots.size())) return &slots[static_cast<size_t>(slot)];
    engine::Debug::LogError(kind + " offer slot " + std::to_string(slot) + " does not exist (0 to " +
                            std::to_string(static_cast<int>(slots.size()) - 1) + "); nothing opens.");
    return nullptr;
}

// Writes "RemainCount" and the points in that colour into the offer's points line.
void WritePoints(engine::Text* label, int points, const char* colour) {
    if (!label) return;
    Utility::SetLocalizeAddLocalize(label);
    label->text = engine::Localization::Get("RemainCount") + " <color=" + colour + ">" + std::to_string(points) +
                  "</color>";
}

}  // namespace

// Runs the steps that level-card and chest offers share and tells the caller whether to go on. The
// sound, the label and remainChest are set even when the answer is no. With force, an offer at 0
// points goes through as well.
bool CardManager::BeginOpen(int points, bool force) {
    AudioManager::OnCollectOpen();
    WritePoints(desc.get(), points, "orange");
    remainChest = points;
    return points > 0 || force;
}

void CardManager::PlaceSelectPanel(bool inRun) {
    engine::Transform* window = selectPanel.get();
    if (!window) return;
    // The home parent is noted before the first move. Read later, it could be the field's root,
    // and the panel would have no way back. A window without a parent leaves it null, and then the
    // window stays where it is unless the field takes it.
    if (!homeSelectRoot_) homeSelectRoot_ = window->parent();
    engine::Transform* field = playSelectRoot.get();
    // An inactive field does not count, since a panel placed under it would not be shown; the home
    // root is used instead.
    const bool onField = inRun && field && field->gameObject()->activeInHierarchy();
    engine::Transform* place = onField ? field : homeSelectRoot_.get();
    if (place && window->parent() != place) window->SetParent(place, false);
}

void CardManager::ShowSelectPanel() {
    if (!selectPanel) {
        engine::Debug::LogError("The card manager has no offer panel; the offer is not shown.");
        return;
    }
    PlaceSelectPanel(false);
    if (BackBtnManager::instance) {
        // The callback runs later, so it keeps its own Ref and tests it again instead of reading
        // this manager's member.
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
    // The tests run from left to right: a null slot is not read, no cards are generated unless
    // BeginOpen agrees, and the panel shows only after the generation succeeded.
    if (!offer || !BeginOpen(offer->rewardCount, force) || !GenLvSelectPanel(slot)) return;
    ShowSelectPanel();
}

void CardManager::OpenRewardSelect(int index) {
    RandomReward* offer = OfferSlot(true, index);
    if (!offer || !BeginOpen(offer->rewardCount, false) || !GenRewardSelectPanel(index)) return;
    ShowSelectPanel();
}

void CardManager::OpenCardSelect() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The card-point offer needs the save manager; it does not open.");
        return;
    }
    AudioManager::OnCollectOpen();
    const int points = save->userDataPlayer.curCardPoint.rewardCount;
    const int picked = static_cast<int>(save->equippedInfo.playerCardListPlayer.size());
    // This keeps the full total, not the remainder that the label shows.
    remainCardPoint = points;
    // With 5 points and 3 cards picked the label reads 2. A saved list longer than the points
    // reads 0, not a negative number.
    WritePoints(desc.get(), std::max(points - picked, 0), "orange");
    if (picked >= points || !GenCardSelectPanel()) return;
    if (!selectPanel) {
        engine::Debug::LogError("The card manager has no offer panel; the offer is not shown.");
        return;
    }
    PlaceSelectPanel(false);
    selectPanel->gameObject()->SetActive(true);
    if (BackBtnManager::instance) BackBtnManager::instance->AddPanel(selectPanel->gameObject());
}

void CardManager::OpenPlayCardSelect(int level) {
    const int points = StageManager::instance ? StageManager::instance->curCardPoint : 0;
    WritePoints(desc.get(), points, "white");
    // The label above is refreshed even while the panel is up, but the offer on show is not
    // replaced. SelectPlayCard therefore closes the panel before it calls this again.
    if (IsSelectPanelShown()) return;
    AudioManager::OnCollectOpen();
    GeneratePlayCardList();
    // A missing stage manager counts as 0 points and ends here.
    if (points <= 0 || !GenPlaySelectPanel(level)) return;
    PlaceSelectPanel(true);
    if (selectPanel) selectPanel->gameObject()->SetActive(true);
}

void CardManager::OpenHeroSelect(int slot) {
    RandomReward* offer = OfferSlot(false, slot);
    if (!offer) return;
    AudioManager::OnCollectOpen();
    WritePoints(desc.get(), offer->rewardCount, "orange");
}

void CardManager::OpenCardSelectDungeon(int level, const PlayerCardTypeData& type) {
    (void)level;
    (void)type;
    AudioManager::OnCollectOpen();
    if (engine::Text* label = desc.get()) {
        Utility::SetLocalizeAddLocalize(label);
        label->text = engine::Localization::Get("DungeonModeDesc2");
    }
    if (selectPanel) selectPanel->gameObject()->SetActive(false);
}

bool CardManager::GenCardSelectPanelDungeon(int level, const PlayerCardTypeData& type) {
    (void)level;
    (void)type;
    return false;
}

void CardManager::CloseCardSelect() {
    // The leading :: picks the global view class; inside this class plain CardList names the
    // manager's own list type.
    for (const engine::Ref<::CardList>& view : cardLists) {
        if (view) view->Init();
    }
    if (selectPanel) selectPanel->gameObject()->SetActive(false);
}

bool CardManager::IsSelectPanelShown() const {
    // A panel switched on under an inactive parent counts as not shown.
    return selectPanel && selectPanel->gameObject()->activeInHierarchy();
}
