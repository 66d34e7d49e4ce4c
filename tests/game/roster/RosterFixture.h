#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/economy/QuestManager.h"
#include "game/roster/LegionManager.h"
#include "tests/game/combat/StatFixture.h"

// The stat fixture's managers with a small hero table of its own: one template per row
// (inactive, as the lobby makes them) and the roster started from it as the save
// manager's wake starts it. Rows: HeroN (Normal), HeroR (Rare), HeroE (Epic), HeroL
// (Legendary), HeroM (Myth), Unit (Normal unit) and Enemy.
class RosterFixture : public StatFixture {
protected:
    CharactorHero heroes;
    Quest questTable;
    QuestManager* quests = nullptr;

    static CharactorHeroData Row(const std::string& key, const std::string& slot, UnitGradeType grade) {
        CharactorHeroData row;
        row.key = key;
        row.name = key;
        row.slottype = slot;
        row.unitgradetype = grade;
        row.startgrade = 1;
        return row;
    }

    GeneralData& General(const std::string& name) {
        for (GeneralData& row : general.dataArray) {
            if (row.name == name) return row;
        }
        general.dataArray.emplace_back();
        general.dataArray.back().name = name;
        return general.dataArray.back();
    }

    void SetUp() override {
        StatFixture::SetUp();
        General("RandomHeroPer").value_float_list = {3.0f, 2.0f, 1.0f, 1.0f, 1.0f};
        General("HeroUpgradeCount").value_int_list = {5, 4, 3, 2};  // no entry for Myth
        General("HeroUpgradeCost").value_int = 100;
        General("HeroUpgradeCost").value_float = 50.7f;
        heroes.dataArray = {Row("HeroN", "HERO", UnitGradeType::Normal),  Row("HeroR", "HERO", UnitGradeType::Rare),
                            Row("HeroE", "HERO", UnitGradeType::Epic),    Row("HeroL", "HERO", UnitGradeType::Legendary),
                            Row("HeroM", "HERO", UnitGradeType::Myth),    Row("Unit", "UNIT", UnitGradeType::Normal),
                            Row("Enemy", "Enemy", UnitGradeType::Normal)};
        hub->charactorHero = &heroes;
        hub->legionManager = legion;
    }

    // One template per row of the table, then the roster's start from it.
    void StartRoster() {
        for (const CharactorHeroData& row : heroes.dataArray) Template(row.key);
        hub->ReadGoogleData();
    }

    engine::GameObject* Template(const std::string& key) {
        auto* go = engine::GameObject::Create(key);
        go->SetActive(false);
        auto* info = go->AddComponent<HeroInfo>();
        info->unitStringKey = key;
        go->AddComponent<HeroAbillity>();
        legion->heroInfos.emplace_back(info);
        return go;
    }

    HeroSaveStruct Record(const std::string& key) const { return save->GetHeroSaveStruct(key); }
    HeroSaveStruct& Stored(const std::string& key) {
        for (HeroSaveStruct& r : save->heroSaveDataDB) {
            if (r.unitStringKey == key) return r;
        }
        ADD_FAILURE() << "no record " << key;
        static HeroSaveStruct none;
        return none;
    }
    int Pack(size_t slot) const { return save->equippedInfo.lvReward[slot].rewardCount; }

    // From here on the quest line counts the reports of `desc` in questClearCount.
    void CountQuest(const std::string& desc) {
        QuestData row;
        row.questname = "Q";
        row.questdesc = desc;
        row.count = 1000;
        questTable.dataArray = {row};
        if (!quests) {
            quests = engine::GameObject::Create("quests")->AddComponent<QuestManager>();
            quests->quest = &questTable;
        }
        user().questClearNumber = 0;
        quests->curQuest = nullptr;
        quests->UpdatePanel();
        user().questClearCount = 0;
    }
};
