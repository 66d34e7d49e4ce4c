#include "game/run/BossModeManager.h"

void BossModeManager::StartStage() {}
void BossModeManager::AfterStageClear(bool isWin) { (void)isWin; }
engine::Co BossModeManager::RerocateUnit(int bossNum, int stage) {
    (void)bossNum;
    (void)stage;
    co_return;
}
engine::Co BossModeManager::RerocateUnitRaid(int bossNum, int stage) {
    (void)bossNum;
    (void)stage;
    co_return;
}
