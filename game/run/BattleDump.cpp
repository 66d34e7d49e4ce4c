#include "game/run/BattleDump.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Transform.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayDump.h"

std::vector<BattleDump::Enemy> BattleDump::LivingEnemies() {
    std::vector<Enemy> enemies;
    if (!LegionManager::instance) return enemies;
    for (const auto& [number, root] : LegionManager::instance->curRocateHeroEnemy) {
        if (!root) continue;
        engine::Transform& squad = root->transform();
        for (int i = 0; i < squad.childCount(); ++i) {
            engine::GameObject* body = squad.GetChild(i)->gameObject();
            const auto* state = body->GetComponent<HeroStateControl>();
            const auto* ability = body->GetComponent<HeroAbillity>();
            if (!state || !ability || state->isDying || body->IsDestroyPending()) continue;
            const engine::Vector3 at = body->transform().position();
            enemies.push_back({ability->unitKeyString, ability->lv, ability->grade, engine::EnumToString(state->enemyType),
                               at.x, at.z});
        }
    }
    return enemies;
}

nlohmann::json BattleDump::Current() {
    nlohmann::json out;
    const ZrGameManager* game = ZrGameManager::instance.get();
    const StageManager* stages = StageManager::instance.get();
    const SpawnManager* spawner = SpawnManager::instance.get();
    out["gameState"] = game ? static_cast<int>(game->gameState) : 0;
    out["curGameMode"] = game ? static_cast<int>(game->curGameMode) : 0;
    out["stage"] = stages ? stages->curStage : 0;
    out["curWave"] = spawner ? spawner->curWave : 0;
    out["maxWaveCount"] = spawner ? spawner->maxWaveCount : 0;
    out["isGenWave"] = spawner && spawner->isGenWave;
    out["isEnemyGen"] = stages && stages->isEnemyGen;
    out["isBossGen"] = stages && stages->isBossGen;
    out["spawnCount"] = spawner ? static_cast<int>(spawner->spawnList.size()) : 0;
    nlohmann::json enemies = nlohmann::json::array();
    for (const Enemy& e : LivingEnemies()) {
        enemies.push_back(
            {{"key", e.key}, {"lv", e.lv}, {"grade", e.grade}, {"enemyType", e.enemyType}, {"x", e.x}, {"z", e.z}});
    }
    out["enemies"] = std::move(enemies);
    out["overlays"] = OverlayDump::Current();
    return out;
}
