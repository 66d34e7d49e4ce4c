#include "game/run/BattleDump.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Transform.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "game/run/BossHPSlider.h"
#include "game/run/MeterManager.h"
#include "game/run/PanelMeter.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayDump.h"
#include "game/shell/PlayerInfoUpdater.h"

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

std::vector<BattleDump::MeterRow> BattleDump::MeterRows() {
    std::vector<MeterRow> rows;
    const MeterManager* meter = MeterManager::instance.get();
    if (!meter) return rows;
    std::vector<PanelMeter::sortItem> items;
    for (const auto& [name, value] : meter->dicDamagePlayer) items.push_back({name, {}, value});
    PanelMeter::SortByValue(items);
    const engine::BigInteger total = PanelMeter::Total(meter->dicDamagePlayer);
    for (const auto& item : items) rows.push_back({item.unit, item.value, PanelMeter::Percent(item.value, total)});
    return rows;
}

std::string BattleDump::MeterLine() {
    const std::vector<MeterRow> rows = MeterRows();
    if (rows.empty()) return "meter: none";
    std::string line = "meter:";
    for (size_t i = 0; i < rows.size(); ++i) {
        line += i == 0 ? " " : " | ";
        line += rows[i].name + " " + engine::NumberFormat::N0(rows[i].damage) + " " + std::to_string(rows[i].percent) + "%";
    }
    return line;
}

nlohmann::json BattleDump::Current() {
    nlohmann::json out;
    const ZrGameManager* game = ZrGameManager::instance.get();
    const StageManager* stages = StageManager::instance.get();
    const SpawnManager* spawner = SpawnManager::instance.get();
    out["gameState"] = game ? static_cast<int>(game->gameState) : 0;
    out["curGameMode"] = game ? static_cast<int>(game->curGameMode) : 0;
    out["state"] = engine::EnumToString(game ? game->gameState : ZrGameManager::GAME_STATE::GAME_STATE_MENU);
    out["mode"] = engine::EnumToString(game ? game->curGameMode : ZrGameManager::GAME_MODE::GAME_STATE_SINGLE);
    out["stage"] = stages ? stages->curStage : 0;
    out["curWave"] = spawner ? spawner->curWave : 0;
    out["maxWaveCount"] = spawner ? spawner->maxWaveCount : 0;
    out["isGenWave"] = spawner && spawner->isGenWave;
    out["isEnemyGen"] = stages && stages->isEnemyGen;
    out["isBossGen"] = stages && stages->isBossGen;
    out["spawnCount"] = spawner ? static_cast<int>(spawner->spawnList.size()) : 0;
    const PlayerInfoUpdater* castle = game ? game->castleUpdater.get() : nullptr;
    out["castleHP"] = castle ? static_cast<long long>(castle->curPlayerCastleHP) : 0;
    const BossHPSlider* bossBar = game ? game->bossHpSlider.get() : nullptr;
    out["bossBar"] = {{"shown", bossBar && bossBar->gameObject()->activeInHierarchy()},
                      {"fill", bossBar && bossBar->slider ? bossBar->slider->fillAmount : 0.0f}};
    nlohmann::json meter = nlohmann::json::array();
    for (const MeterRow& row : MeterRows()) {
        meter.push_back({{"name", row.name}, {"damage", row.damage.ToString()}, {"percent", row.percent}});
    }
    out["meter"] = std::move(meter);
    nlohmann::json enemies = nlohmann::json::array();
    for (const Enemy& e : LivingEnemies()) {
        enemies.push_back(
            {{"key", e.key}, {"lv", e.lv}, {"grade", e.grade}, {"enemyType", e.enemyType}, {"x", e.x}, {"z", e.z}});
    }
    out["enemies"] = std::move(enemies);
    out["overlays"] = OverlayDump::Current();
    return out;
}
