/*
 * Takes a snapshot of the battle as JSON, plus a one-line text of the damage meter. Current reads
 * the managers' singletons and calls the other methods for the longer lists. An absent manager
 * yields zero, false, a default name or an empty list, so the top-level keys are the same with or
 * without a battle. No result is kept between calls, so each one shows the state at that moment.
 */
#include "game/run/BattleDump.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Transform.h"
#include "game/combat/CharactorManager.h"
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
#include "game/skills/ActiveActs.h"
#include "game/skills/ActiveManager.h"
#include "game/skills/PotionManager.h"
#include "game/skills/EffectClassRegistry.h"
#include "game/skills/PassiveEffect.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/foundation/data/CardData.h"

std::vector<BattleDump::Enemy> BattleDump::LivingEnemies() {
    std::vector<Enemy> enemies;
    if (!LegionManager::instance) return enemies;
    for (const auto& [number, root] : LegionManager::instance->curRocateHeroEnemy) {
        // A squad's number can still be registered when its root object is gone.
        if (!root) continue;
        engine::Transform& squad = root->transform();
        for (int i = 0; i < squad.childCount(); ++i) {
            engine::GameObject* body = squad.GetChild(i)->gameObject();
            const auto* state = body->GetComponent<HeroStateControl>();
            const auto* ability = body->GetComponent<HeroAbillity>();
            // Only direct children carrying both components count as enemy bodies. A dying body,
            // or one already marked for destruction, is still a child of the squad at this point,
            // so it has to be filtered out here.
            if (!state || !ability || state->isDying || body->IsDestroyPending()) continue;
            // Position in the world, not within the squad; the height is dropped.
            const engine::Vector3 at = body->transform().position();
            enemies.push_back({ability->unitKeyString, ability->lv, ability->grade, engine::EnumToString(state->enemyType),
                               at.x, at.z, state->isStun});
        }
    }
    return enemies;
}

// Sorting, total and percent all go through PanelMeter's own functions, so the rows agree with
// what the panel shows.
std::vector<BattleDump::MeterRow> BattleDump::MeterRows() {
    std::vector<MeterRow> rows;
    const MeterManager* meter = MeterManager::instance.get();
    if (!meter) return rows;
    std::vector<PanelMeter::sortItem> items;
    for (const auto& [name, value] : meter->dicDamagePlayer) items.push_back({name, {}, value});
    PanelMeter::SortByValue(items);
    // Summed over the whole dictionary, so each percent is a share of all player damage in the
    // meter.
    const engine::BigInteger total = PanelMeter::Total(meter->dicDamagePlayer);
    for (const auto& item : items) rows.push_back({item.unit, item.value, PanelMeter::Percent(item.value, total)});
    return rows;
}

std::string BattleDump::MeterLine() {
    const std::vector<MeterRow> rows = MeterRows();
    if (rows.empty()) return "meter: none";
    std::string line = "meter:";
    for (size_t i = 0; i < rows.size(); ++i) {
        // The separator is written before each row, which leaves none dangling at the end of the
        // line.
        line += i == 0 ? " " : " | ";
        line += rows[i].name + " " + engine::NumberFormat::N0(rows[i].damage) + " " + std::to_string(rows[i].percent) + "%";
    }
    return line;
}

nlohmann::json BattleDump::SkillButtons() {
    nlohmann::json buttons = nlohmann::json::array();
    const ActiveManager* manager = ActiveManager::instance.get();
    if (!manager) return buttons;
    for (const ActiveManager::ActiveSkillInfo& info : manager->activeBtnList) {
        const engine::Button* button = info.activeBtn.get();
        // Card data with an empty name counts as no card, so such a button is reported as empty.
        const bool bound = info.cardData && !info.cardData->cardname.empty();
        const HeroAbillity* hero = info.heroAbillity.get();
        nlohmann::json entry;
        // An entry whose button object is gone is still listed, with an empty name and both flags
        // false, which keeps the array in step with activeBtnList.
        entry["button"] = button ? button->gameObject()->name : std::string();
        entry["card"] = bound ? nlohmann::json(info.cardData->cardname) : nlohmann::json(nullptr);
        // The hero is reported only together with a card; a hero reference left on an empty button
        // comes out as null.
        entry["hero"] = bound && hero ? nlohmann::json(hero->unitKeyString) : nlohmann::json(nullptr);
        entry["shown"] = button && button->gameObject()->activeSelf();
        entry["interactable"] = button && button->interactable;
        entry["cooldown"] = info.maxValue;
        // An unbound button takes end() without a lookup, because its cardData may be null. That
        // also gives it a null sinceUse, the same as a card that has not been used.
        const auto used = bound ? manager->skillUseTimeDic.find(info.cardData->cardname) : manager->skillUseTimeDic.end();
        // A use stored at 42.0 and read at 45.5 gives 3.5.
        entry["sinceUse"] = used != manager->skillUseTimeDic.end() ? nlohmann::json(engine::Time::time - used->second)
                                                                   : nlohmann::json(nullptr);
        buttons.push_back(std::move(entry));
    }
    return buttons;
}

// The held count is asked from PotionManager by potion type, while the flags and slider value come
// from the button's own widgets. A missing slider reads as 0.
nlohmann::json BattleDump::PotionButtons() {
    nlohmann::json buttons = nlohmann::json::array();
    const PotionManager* manager = PotionManager::instance.get();
    if (!manager) return buttons;
    for (const PotionManager::PotionInfo& info : manager->activeBtnList) {
        const engine::Button* button = info.activeBtn.get();
        const engine::Slider* slider = info.activeSlider.get();
        buttons.push_back({{"type", engine::EnumToString(info.potionType)},
                           {"count", PotionManager::HeldCount(info.potionType)},
                           {"shown", button && button->gameObject()->activeSelf()},
                           {"interactable", button && button->interactable},
                           {"slider", slider ? slider->value() : 0.0f}});
    }
    return buttons;
}

nlohmann::json BattleDump::Passives() {
    nlohmann::json passives = nlohmann::json::array();
    const CharactorManager* manager = CharactorManager::instance.get();
    if (!manager) return passives;
    // Every unit of the player's live list whose body is still there, a dying one too (a
    // passive that acts at its unit's death shows it until the body goes).
    for (const engine::Ref<HeroAbillity>& entry : manager->playerHeroList) {
        const HeroAbillity* unit = entry.get();
        if (!unit || unit->gameObject()->IsDestroyPending()) continue;
        // Effects may sit on child objects, so one unit can give several entries or none.
        for (const PassiveEffect* effect : unit->GetComponentsInChildren<PassiveEffect>()) {
            // An effect's object can be on its way out while its unit stays, so it needs a check
            // of its own.
            if (effect->gameObject()->IsDestroyPending()) continue;
            passives.push_back({{"unit", unit->unitKeyString},
                                {"class", std::string(EffectClassRegistry::NameOf(*effect))},
                                {"card", effect->skillName},
                                {"lv", effect->cardInfo.cardLv},
                                {"hooked", effect->hooked},
                                {"acts", effect->acts}});
        }
    }
    return passives;
}

nlohmann::json BattleDump::Current() {
    nlohmann::json out;
    const ZrGameManager* game = ZrGameManager::instance.get();
    const StageManager* stages = StageManager::instance.get();
    const SpawnManager* spawner = SpawnManager::instance.get();
    // The mode and state each appear twice, as a number here and as a name below. Without a game
    // manager the names fall back to the menu state and the single mode.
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
    // The bar counts as shown only if its parents are active too. The skill and potion buttons
    // report their own flag instead, so they can read as shown inside a hidden panel.
    out["bossBar"] = {{"shown", bossBar && bossBar->gameObject()->activeInHierarchy()},
                      {"fill", bossBar && bossBar->slider ? bossBar->slider->fillAmount : 0.0f}};
    nlohmann::json meter = nlohmann::json::array();
    for (const MeterRow& row : MeterRows()) {
        // Damage is written as text because a BigInteger can outgrow what a JSON number holds
        // exactly.
        meter.push_back({{"name", row.name}, {"damage", row.damage.ToString()}, {"percent", row.percent}});
    }
    out["meter"] = std::move(meter);
    nlohmann::json enemies = nlohmann::json::array();
    for (const Enemy& e : LivingEnemies()) {
        enemies.push_back(
            {{"key", e.key}, {"lv", e.lv}, {"grade", e.grade}, {"enemyType", e.enemyType}, {"x", e.x}, {"z", e.z},
             {"stunned", e.stunned}});
    }
    out["enemies"] = std::move(enemies);
    out["overlays"] = OverlayDump::Current();
    nlohmann::json actives = nlohmann::json::object();
    // Walks the full range of classes, so one that has not acted still has its entry.
    for (std::size_t i = 0; i < ActiveActs::kCount; ++i) {
        const auto c = static_cast<ActiveActs::Class>(i);
        actives[std::string(ActiveActs::Name(c))] = ActiveActs::Acts(c);
    }
    out["actives"] = std::move(actives);
    out["skills"] = SkillButtons();
    nlohmann::json passiveIcons = nlohmann::json::array();
    const ActiveManager* skills = ActiveManager::instance.get();
    // Covers both a missing manager and a missing icon root; either one leaves the array empty.
    if (const engine::Transform* root = skills ? skills->passiveRoot.get() : nullptr) {
        // Takes the name of every child, hidden ones included.
        for (int i = 0; i < root->childCount(); ++i) passiveIcons.push_back(root->GetChild(i)->gameObject()->name);
    }
    out["passiveIcons"] = std::move(passiveIcons);
    out["potions"] = PotionButtons();
    out["passives"] = Passives();
    return out;
}
