#include "game/run/ZrGameManager.h"

#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridIndexer.h"
#include "game/roster/UpgradeManager.h"
#include "game/shell/PointMenu.h"
#include "game/shell/TutorialManager.h"

void ZrGameManager::Awake() {
    instance = this;
    gameState = GAME_STATE::GAME_STATE_MENU;
    // The lobby is watched, not touched, through long battles: the screen never dims.
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
}

void ZrGameManager::AfterLoad() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The game manager's after-load step ran without a save manager; skipped.");
        return;
    }
    StartCoroutine(TutorialSequence());
    if (GridIndexer::instance) GridIndexer::instance->AddGridSlot();
    if (LegionManager::instance) {
        LegionManager::instance->GenerateCharactorHeroData();
        LegionManager::instance->UpdateRocateUnitText();
    }
    if (UpgradeManager::instance) UpgradeManager::instance->UpdatePanel();
    // The stage information and the chapter background join here with the stage panel.
    EnableStageUI(save->userDataPlayer.curSelectMode);
    if (save->userDataPlayer.playerHP <= 0) {
        // The run has no lives left: it is reset for a new one instead.
        StartCoroutine(ResetSequence());
        return;
    }
    if (PointMenu::instance) PointMenu::instance->InitMenu();
    // The perk panel, the ticket buttons and the pending-card check join here with their
    // panels.
}

void ZrGameManager::EnableStageUI(int curStage) {
    if (stageUI) stageUI->SetActive(true);
    if (stageUIText) stageUIText->text = engine::Localization::Get("StageUI") + " " + std::to_string(curStage + 1);
}

engine::Co ZrGameManager::TutorialSequence() {
    co_await engine::WaitForSeconds(0.5f);
    TutorialManager* tutorial = TutorialManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    if (!tutorial || !save) co_return;
    if (save->userDataPlayer.isFirstOpen) tutorial->TrigerTutorial("tutorial1");
    tutorial->EnableCurTutorial();
}

engine::Co ZrGameManager::ResetSequence() {
    co_await engine::WaitForSeconds(0.5f);
    // The run-over popup's new-run reset is started from here once the popup exists.
    engine::Debug::Log("The run has no lives left; the new-run reset is not available yet.");
}
