/*
 * Passes a boss battle's start to ZrGameManager and, after a stage clear, starts enemy generation
 * and refreshes the stage label, skipping whichever manager is absent.
 */
#include "game/run/BossModeManager.h"

#include "engine/co/WaitForFixedUpdate.h"
#include "game/foundation/SaveManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/ZrGameManager.h"

void BossModeManager::StartStage() {
    if (ZrGameManager::instance) ZrGameManager::instance->StartStage(ZrGameManager::GAME_MODE::GAME_STATE_BOSS);
}

void BossModeManager::AfterStageClear(bool isWin) {
    (void)isWin;
    if (SpawnManager::instance) SpawnManager::instance->StartEnemyGen(curStage);
    // The label follows the saved stage, not curStage: a saved 4 shows "Stage 5", and no save
    // manager shows "Stage 1".
    const int stage = SaveManager::instance ? SaveManager::instance->userDataPlayer.curStage : 0;
    if (stageText) stageText->text = "Stage " + std::to_string(stage + 1);
}

engine::Co BossModeManager::RerocateUnit(int bossNum, int stage) {
    (void)bossNum;
    (void)stage;
    co_await engine::WaitForFixedUpdate();
}

engine::Co BossModeManager::RerocateUnitRaid(int bossNum, int stage) {
    (void)bossNum;
    (void)stage;
    co_await engine::WaitForFixedUpdate();
}
