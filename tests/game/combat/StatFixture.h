#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroCard.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/ItemManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/shell/HudFixture.h"

// The HUD's managers (table hub with a General table, a stats table of one plain row per
// stat, save, card manager with a card table of its own, roster) plus what a stat rebuild
// reads besides: the item catalogue and the game manager (single mode).
class StatFixture : public HudFixture {
protected:
    ItemManager* items = nullptr;
    ZrGameManager* game = nullptr;

    static GeneralData Float(std::string name, float f, int i = 0) {
        GeneralData row;
        row.name = std::move(name);
        row.value_float = f;
        row.value_int = i;
        return row;
    }

    void SetUp() override {
        HudFixture::SetUp();
        general.dataArray.push_back(Float("EnemyUpgradeValue", 0.15f));
        general.dataArray.push_back(Float("ItemUpgradeValue", 0.1f));
        general.dataArray.push_back(Float("ItemLevelUpCost", 0.0f, 2));
        items = engine::GameObject::Create("items")->AddComponent<ItemManager>();
        items->dicItem.emplace();
        game = engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
    }

    StatsData& StatRow(UnitStatsType stat) { return stats.dataArray[static_cast<size_t>(stat)]; }

    // A unit object as the roster builds one: squad record, life, equipment and stats.
    HeroAbillity* Unit(const std::string& key, bool isPlayer, const std::string& slotType = "HERO") {
        auto* go = engine::GameObject::Create(key);
        auto* info = go->AddComponent<HeroInfo>();
        info->unitStringKey = key;
        go->AddComponent<HeroStateControl>()->isPlayer = isPlayer;
        go->AddComponent<HeroItem>();
        auto* unit = go->AddComponent<HeroAbillity>();
        unit->unitKeyString = key;
        unit->unitName = key;
        unit->unitSlotType = slotType;
        return unit;
    }

    // A saved hero record for that key, with its run level and worn items.
    void Saved(const std::string& key, int enhanceGrade, std::vector<std::string> itemList = {}) {
        HeroSaveStruct record;
        record.unitStringKey = key;
        record.lv = 1;
        record.enhanceGrade = enhanceGrade;
        record.InitStats();
        record.itemList = std::move(itemList);
        save->heroSaveDataDB.push_back(std::move(record));
    }

    static float Base(const HeroAbillity* unit, UnitStatsType stat) { return unit->stateCalulated.Base(stat); }
    static void SetBase(HeroAbillity* unit, UnitStatsType stat, float v) {
        unit->stateCalulated.statsDic[UnitStatsCalulated::Index(stat)] = v;
    }
};
