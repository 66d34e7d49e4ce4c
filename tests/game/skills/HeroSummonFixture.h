#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/UnitSet.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveSteps.h"
#include "tests/game/scenes/LobbyFixture.h"
#include "tests/game/skills/HeroPassiveFixture.h"

// The summoning hero passives need the real board and roster: the lobby's battle, started,
// with a copy of the card table whose numbers a case may change, the case's cards held and
// the hero placed as a squad (its battle start places its passives).
//
//   TEST_F(HunterSummons, ...) {
//       HeroStateControl* hunter = Hero("Hunter", {{"Passive_Hunter", 1}}, {{"Passive_Hunter", {{"value4", 2}}}});
//       world.RunFor(10);
//       EXPECT_EQ(2, Units("SummonWolf"));
//   }
class HeroSummonFixture : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        StartBattle();
        cards = CardManager::instance.get();
        legion = LegionManager::instance.get();
        ASSERT_TRUE(cards && legion && cards->cardDB);
        table_ = *cards->cardDB;
        cards->cardDB = &table_;
        cards->UpdateCardRows();
    }

    // The case's cards held at their levels (level 0: not held), the rows' numbers changed.
    void Hold(const HeroPassiveFixture::Cards& held, const HeroPassiveFixture::RowOverrides& overrides = {}) {
        for (const auto& [card, numbers] : overrides) {
            CardData* row = Row(card);
            if (!row) {
                ADD_FAILURE() << "no card row " << card;
                continue;
            }
            HeroPassiveFixture::Override(*row, numbers);
        }
        for (const auto& [name, lv] : held) {
            std::erase_if(owned_, [&](const CardInfo& c) { return c.cardName == name; });
            if (lv > 0) owned_.push_back(CardInfo{name, "PlayerCard", lv, 0, 1});
        }
        cards->SetCurCardDataItem(owned_);
    }
    CardData* Row(const std::string& card) {
        for (CardData& row : table_.dataArray) {
            if (row.cardname == card) return &row;
        }
        return nullptr;
    }

    // The hero `key` placed in battle as a squad of its own on the first free cell, holding
    // `held` first. Null when it could not be placed.
    HeroStateControl* Hero(const std::string& key, const HeroPassiveFixture::Cards& held,
                           const HeroPassiveFixture::RowOverrides& overrides = {}) {
        Hold(held, overrides);
        engine::GameObject* squad = legion->GenerateUnit(key, 1, 1, -1, false, false);
        if (!squad) return nullptr;
        for (engine::Transform* child : squad->transform().children()) {
            if (auto* body = child->gameObject()->GetComponent<HeroStateControl>()) return body;
        }
        return nullptr;
    }

    // Kills every body of the player's squads of `key` (as a wiped squad).
    void Wipe(const std::string& key) {
        for (const auto& [n, root] : legion->curRocateHeroPlayer) {
            if (!root) continue;
            for (engine::Transform* child : root->transform().children()) {
                auto* body = child->gameObject()->GetComponent<HeroAbillity>();
                if (body && body->unitKeyString == key && body->heroStateControl) body->heroStateControl->isDying = true;
            }
        }
    }

    static int Squads(const std::string& key) { return PassiveSteps::LiveSquadsOf(key); }
    static int Units(const std::string& key) { return PassiveSteps::LiveUnitsOf(key); }

    CardManager* cards = nullptr;
    LegionManager* legion = nullptr;

private:
    Card table_;
    CardManager::CardList owned_;
};
