#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "tests/support/World.h"

// A headless world with a table hub and a card manager over a card table and a stats
// table of the test's own (both empty at first).
class CardFixture : public ::testing::Test {
protected:
    engine::testing::World world;
    Card cards;
    Stats stats;
    GoogleDataManager* hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();
    CardManager* manager = engine::GameObject::Create("cards")->AddComponent<CardManager>();
    std::vector<CardInfo> items;

    void SetUp() override {
        hub->statsData = &stats;
        manager->cardDB = &cards;
    }

    // Appends a card row of that name (with a key of its own); the reference lasts until
    // the next row is added.
    CardData& AddCard(const std::string& name) {
        CardData row;
        row.key = "Card" + std::to_string(100 + cards.Count());
        row.cardname = name;
        cards.dataArray.push_back(row);
        return cards.dataArray.back();
    }
};
