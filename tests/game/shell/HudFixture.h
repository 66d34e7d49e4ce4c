/*
 * Builds a small live scene before a HUD test body runs. SetUp fills the data tables, creates the
 * managers and points them at those tables, then wires a status bar and a HUD to plainly created
 * labels, fills and icons, and steps the world once. The tables are members of the fixture and the
 * managers hold their addresses, so a test can change a row after SetUp and the next HUD call
 * reads the new value. The helpers use this to set experience needs, own global stat cards and
 * read back which reward icons are on show.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/StatusBar.h"
#include "tests/support/World.h"

// A headless world with the managers the HUD talks to and small tables of its own:
// account levels whose needs a test sets, a General table, global stat cards.
class HudFixture : public ::testing::Test {
protected:
    // Declared first, so the world exists before SetUp creates any game object.
    engine::testing::World world;
    General general;
    PlayerCardType levels;
    Card cards;
    Stats stats;

    // These only point at components and objects created in SetUp; the fixture never deletes them
    // itself.
    GoogleDataManager* hub = nullptr;
    SaveManager* save = nullptr;
    CardManager* cardManager = nullptr;
    LegionManager* legion = nullptr;
    RewardManager* rewards = nullptr;
    PlayerInfoUpdater* hud = nullptr;
    StatusBar* bar = nullptr;
    engine::GameObject* rewardRow = nullptr;
    engine::GameObject* levelUpPanel = nullptr;
    std::vector<CardInfo> ownedCards;

    static GeneralData Key(std::string name, int i, std::vector<int> ints = {}) {
        GeneralData row;
        row.name = std::move(name);
        row.value_int = i;
        row.value_int_list = std::move(ints);
        return row;
    }

    // Account level L needs needs[L] experience to leave.
    void SetNeeds(const std::vector<std::string>& needs) {
        // The row index doubles as the level, so entry 0 is level 0 and has to be present even
        // when a test starts at level 1. With {"0", "100", "200"}, leaving level 1 takes 100. The
        // rows are rebuilt in place, and the managers keep seeing them because they hold the
        // address of the table, not of its rows.
        levels.dataArray.clear();
        for (size_t lv = 0; lv < needs.size(); ++lv) {
            PlayerCardTypeData row;
            row.lv = static_cast<int>(lv);
            row.exp = needs[lv];
            levels.dataArray.push_back(row);
        }
    }

    static engine::Text* Label(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
    }
    static engine::Image* Fill(const char* name) {
        auto* image = engine::GameObject::Create(name)->AddComponent<engine::Image>();
        image->type = engine::ImageType::Filled;
        return image;
    }

    void SetUp() override {
        // For LevelRuby, value_int is the cap and the list is base and step: the reward for level
        // 2 is 10 + 2 x 3 = 16, and from level 9 on it stays at 30. LevelDiamond gives 1 + 1 x 3 =
        // 4 for level 2. MaxLevel 10 is the level at which AddExp stops having an effect.
        general.dataArray = {Key("MaxLevel", 10), Key("LevelRuby", 30, {10, 2}), Key("LevelDiamond", 5, {1, 1}),
                             Key("HeroEnhance", 30, {80, 30}), Key("RandomSkillPer", 0)};
        // Relies on RandomSkillPer being the last row above; a row added after it would receive
        // this list instead.
        general.dataArray.back().value_float_list = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};  // the card manager's skill pool
        // Eleven rows, levels 0 to 10, where leaving level L takes L x 100. The expected numbers
        // in the tests are worked out from this.
        SetNeeds({"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"});
        // One row per stat type, placed so that a row's index equals the numeric value of its
        // type. Keep both in step if rows are ever added by hand.
        stats.dataArray.resize(kUnitStatsTypeCount);
        for (int i = 0; i < kUnitStatsTypeCount; ++i) stats.dataArray[static_cast<size_t>(i)].unitstatstype =
            static_cast<UnitStatsType>(i);

        hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();
        hub->general = &general;
        hub->statsData = &stats;
        save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
        save->equippedInfo.Init();
        cardManager = engine::GameObject::Create("cards")->AddComponent<CardManager>();
        cardManager->cardDB = &cards;
        cardManager->playerCardType = &levels;
        legion = engine::GameObject::Create("legion")->AddComponent<LegionManager>();
        legion->playerCardType = &levels;

        rewards = engine::GameObject::Create("rewards")->AddComponent<RewardManager>();
        // The lambda captures nothing, so the template can still be run long after SetUp has
        // returned. It makes a slot with an image of its own and three children: Back, Icon and
        // Count.
        rewards->rewardSlot = engine::Template("RewardSlot", [](engine::Transform* parent) {
            auto* slot = engine::GameObject::Create("RewardSlot", parent);
            slot->AddComponent<engine::Image>();
            engine::GameObject::Create("Back", &slot->transform());
            engine::GameObject::Create("Icon", &slot->transform())->AddComponent<engine::Image>();
            engine::GameObject::Create("Count", &slot->transform())->AddComponent<engine::Text>();
            return slot;
        });

        auto* barObject = engine::GameObject::Create("StatusBar");
        bar = barObject->AddComponent<StatusBar>();
        bar->goldText = Label("Gold", &barObject->transform());
        bar->diamondText = Label("Diamond", &barObject->transform());
        bar->gemText = Label("Gem", &barObject->transform());
        bar->stoneText = Label("Stone", &barObject->transform());
        // Links the save manager to the bar, through which a change of currency can reach the
        // labels; the level-up test reads gemText to check it.
        save->statusBar = bar;

        hud = engine::GameObject::Create("HUD")->AddComponent<PlayerInfoUpdater>();
        hud->playerHPSlider = Fill("CastleHP");
        hud->playerText = Label("CastleHPText");
        hud->userLevelPlay = Label("LevelPlay");
        hud->userLevelMain = Label("LevelMain");
        hud->playerEXP = Fill("Exp");
        hud->playerExpText = Label("ExpText");
        hud->playerEXPMain = Fill("ExpMain");
        hud->playerExpTextMain = Label("ExpTextMain");
        hud->userName = Label("Name");
        hud->userNameSetting = Label("NameSetting");
        // Six icons are the upper limit of what the HUD can show, however many lives the cards add
        // up to.
        for (int i = 0; i < 6; ++i) {
            auto* icon = engine::GameObject::Create("Life" + std::to_string(i));
            icon->AddComponent<engine::Image>();
            hud->playerHPList.emplace_back(icon);
        }
        levelUpPanel = engine::GameObject::Create("LevelUpPanel");
        // Starts hidden, so a test that finds the panel active knows that a level-up opened it.
        // The reward row is its child and appears with it.
        levelUpPanel->SetActive(false);
        rewardRow = engine::GameObject::Create("Rewards", &levelUpPanel->transform());
        hud->levelUpPanel = levelUpPanel;
        hud->levelUpRewardPanel = &rewardRow->transform();
        // Comes last, so the first step runs with all the references above already set.
        world.Step();
    }

    // Returns a reference into the save manager, so tests write straight to the data the HUD
    // reads.
    SaveManager::UserDataPlayer& user() { return save->userDataPlayer; }

    // Owns `level` copies of a global card that adds `perLevel` to `stat`.
    void OwnGlobalCard(const std::string& name, const std::string& stat, float perLevel, int level) {
        CardData row;
        // The number is taken before the new row is pushed, which keeps the keys of successive
        // cards apart: 2000 for an empty table, then 2001.
        row.key = "Card" + std::to_string(2000 + cards.Count());
        row.cardname = name;
        row.cardgroup = "GeneralStats";
        row.valueway = "GlobalStats";
        row.valuestring = stat;
        row.perlevel1 = perLevel;
        cards.dataArray.push_back(row);
        ownedCards.push_back(CardInfo{name, "PlayerCard", level, 0, 1});
        // Hands over the whole accumulated list, so cards owned through earlier calls still count.
        // Two cards of 1.0 and 10.0 per level at levels 2 and 1 on the same stat add 12 together.
        cardManager->SetCurCardDataItem(ownedCards);
    }

    std::vector<std::string> RewardKeys() const {
        std::vector<std::string> keys;
        for (engine::Transform* child : rewardRow->transform().children()) {
            // Destroy takes effect later, so icons of an earlier reward can still be children of
            // the row. Skipping the pending ones leaves just the current icons, in their order in
            // the row.
            if (!child->gameObject()->IsDestroyPending()) keys.push_back(child->gameObject()->name);
        }
        return keys;
    }
};
