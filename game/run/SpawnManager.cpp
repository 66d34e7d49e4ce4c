#include "game/run/SpawnManager.h"

void SpawnManager::MakeEnemyGenList(int stage) { (void)stage; }
void SpawnManager::StartEnemyGen(int stage) { (void)stage; }
void SpawnManager::StartBossModeGen(int stage, const std::string& key) {
    (void)stage;
    (void)key;
}
void SpawnManager::StartRaidModeGen(int stage, const std::string& key) {
    (void)stage;
    (void)key;
}
void SpawnManager::StartDungeonModeGen(int stage) { (void)stage; }
void SpawnManager::StopGen() { StopAllCoroutines(); }
void SpawnManager::NextWaveGen(float delay) { (void)delay; }
void SpawnManager::GenStageBoss(int stage) { (void)stage; }
void SpawnManager::GenStageRandomBoss() {}
void SpawnManager::GenStageRandomEpicWave() {}
void SpawnManager::GenEnemy(const engine::Vector3& pos) { (void)pos; }
void SpawnManager::AddSpawnUnitGen(const std::string& key, int unitIdx, EnemyType type) {
    (void)key;
    (void)unitIdx;
    (void)type;
}
void SpawnManager::AddSpawnUnitGen(const std::string& key, int unitIdx, const engine::Vector3& pos) {
    (void)key;
    (void)unitIdx;
    (void)pos;
}
void SpawnManager::AddSpawnUnit(const std::string& key, int unitIdx) {
    (void)key;
    (void)unitIdx;
}
engine::Co SpawnManager::DungeonGenCorutineWave(float delay) {
    (void)delay;
    co_return;
}
engine::Co SpawnManager::CheckWave() { co_return; }
engine::Co SpawnManager::GenCorutineWave(float delay) {
    (void)delay;
    co_return;
}
engine::Co SpawnManager::GenCorutine() { co_return; }
engine::Co SpawnManager::GenCorutineEpic() { co_return; }
engine::Co SpawnManager::BossGenTime(std::string key, float time) {
    (void)key;
    (void)time;
    co_return;
}
engine::Co SpawnManager::DungeonBossGenTime(std::string key, float time) {
    (void)key;
    (void)time;
    co_return;
}
engine::Co SpawnManager::StageBossSequence(int stage) {
    (void)stage;
    co_return;
}
engine::Co SpawnManager::RandomBossSequence() { co_return; }
std::string SpawnManager::PickKey(const std::vector<std::string>& keys, bool& logged, const char* what) {
    (void)keys;
    (void)logged;
    (void)what;
    return "";
}
bool SpawnManager::IsKnown(const std::string& key) {
    (void)key;
    return false;
}
void SpawnManager::ResetBattleLogs() {}
