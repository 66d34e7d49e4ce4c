#include "game/run/StageSelectPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/PanelController.h"
#include "game/shell/PlayController.h"
#include "game/shell/PointMenu.h"
#include "game/shell/TutorialManager.h"

namespace {

PanelController* LobbyController() {
    PlayController* play = PlayController::Instance();
    return play ? dynamic_cast<PanelController*>(play->CurrentCtr()) : nullptr;
}

// The lobby's flag and the currency bar that follows it.
void MarkLobby(bool isLobby) {
    PanelController* ctr = LobbyController();
    if (!ctr) return;
    ctr->isLobby = isLobby;
    ctr->SetStatus(true, true, true, true, false, false, false);
}

// The keys of the owned catalogue items, lowest rarity first (catalogue order within one).
std::vector<std::string> OwnedItemsByRarity() {
    std::vector<const ZrItem*> owned;
    ItemManager* items = ItemManager::instance.get();
    if (items && items->dicItem) {
        for (const auto& [key, item] : *items->dicItem) {
            if (item.lv > 0) owned.push_back(&item);
        }
    }
    std::stable_sort(owned.begin(), owned.end(),
                     [](const ZrItem* a, const ZrItem* b) { return a->itemGrade < b->itemGrade; });
    std::vector<std::string> keys;
    keys.reserve(owned.size());
    for (const ZrItem* item : owned) keys.push_back(item->itemKey);
    return keys;
}

}  // namespace

void StageSelectPanel::InitPanel() {
    if (TutorialManager::instance) TutorialManager::instance->CheckFirstTutorial("tutorial16");
    MarkLobby(true);
    // TODO(CardSlider): the chapter cards under stageRoot, one per unlocked chapter with its
    // badges, then cardslider->Init().
    // The chapter select replaces an open card offer. (Assets are never unloaded here, so the
    // release a frame later has nothing to do.)
    if (CardManager::instance) CardManager::instance->CloseCardSelect();
}

void StageSelectPanel::OnClickStage(int stage) {
    MarkLobby(false);
    SaveManager* save = SaveManager::instance.get();
    StageManager* stages = StageManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The chapter start needs the save manager; chapter " + std::to_string(stage + 1) +
                                " does not start.");
        return;
    }
    auto& player = save->userDataPlayer;
    const int perChapter = stages ? stages->countPerRound : 1;
    if (!stages) engine::Debug::LogError("The chapter start has no stage manager; a chapter counts one stage.");
    const int first = stage * perChapter;
    player.curSelectStage = first;
    player.curStage = first;
    player.maxStage = first;
    player.curSelectMode = stage;
    if (CardManager::instance) CardManager::instance->InitSkillStartStage();
    if (LegionManager::instance) {
        // A chapter start is a new run that keeps every owned item.
        LegionManager::instance->ResetHero(OwnedItemsByRarity(), true);
    } else {
        engine::Debug::LogError("The chapter start has no roster manager; the run is not reset.");
    }
    if (stages) {
        stages->SetCurrentBackground(false);
        stages->ShowStageInfo(false);
    }
    // TODO(AutoEquipPopup): AutoEquipPopup::instance->InitPanel().
    if (ZrGameManager::instance) ZrGameManager::instance->EnableStageUI(stage);
    if (PointMenu::instance) PointMenu::instance->CheckCardOpen();
    // TODO(HeroBuildManager): HeroBuildManager::instance->UpdatePanel().
    // TODO(TicketManager): TicketManager::instance->InitBtn().
    ClosePanel();
}

void StageSelectPanel::OpenPanel() { gameObject()->SetActive(true); }

void StageSelectPanel::ClosePanel() { gameObject()->SetActive(false); }
