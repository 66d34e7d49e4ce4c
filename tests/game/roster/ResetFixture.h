#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/run/SpawnManager.h"
#include "tests/game/roster/RosterFixture.h"

// The roster fixture with a catalogue of four items (ITEM0 Normal, ITEM1 Epic, ITEM2
// Rare, ITEM3 Legendary), none owned, and the scene parts the new-run reset refreshes.
class ResetFixture : public RosterFixture {
protected:
    Item itemTable;
    engine::GameObject* chapterSelect = nullptr;
    SpawnManager* spawn = nullptr;

    void SetUp() override {
        RosterFixture::SetUp();
        General("ItemUpgradeCount").value_float_list = {1.0f, 1.0f, 1.0f, 1.0f};
        for (ItemGrade grade : {ItemGrade::Normal, ItemGrade::Epic, ItemGrade::Rare, ItemGrade::Legendary}) {
            ItemData row;
            row.name = "Item" + std::to_string(itemTable.dataArray.size());
            row.itemgrade = grade;
            itemTable.dataArray.push_back(row);
        }
        hub->itemData = &itemTable;
        StartRoster();
        items->InitItem();
        spawn = engine::GameObject::Create("spawn")->AddComponent<SpawnManager>();
        chapterSelect = engine::GameObject::Create("PanelStage");
        chapterSelect->SetActive(false);
        legion->stageSelectPanel = chapterSelect;
        world.Step();
    }

    ZrItem& Catalogue(const std::string& key) { return (*items->dicItem)[key]; }
    void Own(const std::string& key, int lv, int grade, int count, bool equipped = false) {
        ZrItem& item = Catalogue(key);
        item.lv = lv;
        item.grade = grade;
        item.count = count;
        item.isEquiped = equipped;
    }
    // The player's global cards are exactly these (stat, value) pairs.
    void GlobalCards(const std::vector<std::pair<std::string, float>>& values) {
        ownedCards.clear();
        for (const auto& [stat, value] : values) OwnGlobalCard(stat + std::to_string(cards.Count()), stat, value, 1);
        cardManager->SetCurCardDataItem(ownedCards);
    }
};
