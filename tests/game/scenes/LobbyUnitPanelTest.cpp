#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/economy/ButtonCost.h"
#include "game/roster/UpgradeManager.h"
#include "game/roster/UpgradeSlot.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelUnit.h"
#include "tests/support/World.h"

namespace {

void Click(engine::testing::World& world, const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path << " is not shown";
    auto centre = engine::RectTransform::ScreenCenterOf(go);
    ASSERT_TRUE(centre.has_value()) << path;
    engine::Input::SimulateClick(*centre);
    world.Step();
}

// The lobby on the game's own tables, as a new player finds it.
class LobbyUnitPanel : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::LoadAll(engine::Application::dataPath() / "tables");
        GameScenes::Register();
        world.Load("Lobby");
        world.Step();
    }
    engine::testing::World world;
};

}  // namespace

// The unit panel of the lobby on the game's own tables: one gold slot per unit type, each
// with a hero-table row for its base stats, opened from the home panel.
TEST_F(LobbyUnitPanel, TheHomeButtonOpensOneGoldSlotPerUnitType) {
    SaveManager& save = *SaveManager::instance;
    save.unitUpgrade.Init();  // as the save's load leaves a new player
    save.userDataPlayer.gold = engine::BigInteger(1000);

    Click(world, "Canvas/Panels/PanelBasic/BtnUnit");
    engine::GameObject* panelObject = engine::GameObject::Find("Canvas/Panels/PanelUnit");
    ASSERT_NE(panelObject, nullptr) << "the unit panel is shown";
    auto* panel = panelObject->GetComponent<PanelUnit>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->list.size(), 8u);
    EXPECT_EQ(UpgradeManager::instance->upgradePanelBtnSlotList, panel->list);
    const CharactorHero& heroes = *GoogleDataManager::instance->charactorHero;
    std::set<int> types;
    for (const auto& slot : panel->list) {
        ASSERT_TRUE(slot);
        types.insert(static_cast<int>(slot->statsType));
        EXPECT_EQ(slot->rewardType, "Gold");
        EXPECT_NE(heroes.Find(slot->defaultName), nullptr) << slot->defaultName;
        EXPECT_NE(slot->GetComponent<ButtonBase>(), nullptr) << "the slot carries its own button";
    }
    EXPECT_EQ(types.size(), 8u) << "every unit type once";
    ASSERT_EQ(UpgradeManager::instance->upgradeBtnSlotList.size(), 4u) << "the quick upgrades of the four basic types";
    for (const auto& slot : UpgradeManager::instance->upgradeBtnSlotList) {
        ASSERT_TRUE(slot);
        EXPECT_LT(static_cast<int>(slot->statsType), 4);
        EXPECT_NE(heroes.Find(slot->defaultName), nullptr) << slot->defaultName;
    }

    // Showing the panel refreshed its slots.
    const UpgradeSlot& sword = *panel->list[0];
    EXPECT_EQ(sword.statsType, UNIYTYPE::SWORD);
    EXPECT_EQ(sword.lv->text, "Lv. 1");
    EXPECT_EQ(sword.desc1->text, "160");
    EXPECT_EQ(sword.cost->text, UpgradeManager::instance->GetCost(UNIYTYPE::SWORD).ToString());
    EXPECT_TRUE(sword.GetComponent<ButtonBase>()->interactable);

    engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
    world.Step();
    EXPECT_FALSE(panelObject->activeSelf()) << "the back key closes it";
    EXPECT_EQ(world.log().Failures(), 0);
}

// The shipped price row: three terms, and a positive price for every single step and every
// step of the buy-all loop up to level 30 of every type (a free step would be bought
// forever).
TEST_F(LobbyUnitPanel, TheShippedPricesOfEveryStepUpToThirtyArePositive) {
    SaveManager& save = *SaveManager::instance;
    const UpgradeManager& upgrades = *UpgradeManager::instance;
    EXPECT_GE(GoogleDataManager::instance->GetGeneralValue<std::vector<float>>("LevelUpgoldValue").size(), 3u);
    for (int t = 0; t < UpgradeManager::kUnitTypeCount; ++t) {
        const auto type = static_cast<UNIYTYPE>(t);
        for (int lv = 0; lv <= 30; ++lv) {
            save.unitUpgrade.Init();
            (*save.unitUpgrade.upgradeList)[static_cast<size_t>(t)] = lv;
            EXPECT_GT(upgrades.GetCost(type).Sign(), 0) << engine::EnumToString(type) << " at " << lv;
            EXPECT_GT(upgrades.GetCost(type, lv).Sign(), 0) << engine::EnumToString(type) << " at " << lv;
        }
    }
    save.unitUpgrade.Init();
    EXPECT_EQ(upgrades.GetCost(UNIYTYPE::SWORD), engine::BigInteger(100));
    (*save.unitUpgrade.upgradeList)[0] = 2;
    EXPECT_EQ(upgrades.GetCost(UNIYTYPE::SWORD), engine::BigInteger(190)) << "after one sword step";
}

// A new player buys with the pointer: one sword step unlocks the first sword squad, four
// wall steps the three walls, and nothing else of the roster; the Max button buys every
// step the rest of the gold covers; the stat reset and a card purchase pay in Ruby.
TEST_F(LobbyUnitPanel, ANewPlayerBuysStepsSquadsAndCardsWithThePointer) {
    SaveManager& save = *SaveManager::instance;
    auto& user = save.userDataPlayer;
    ASSERT_EQ(user.gold, engine::BigInteger(2000)) << "a new save";

    Click(world, "Canvas/Panels/PanelBasic/BtnUnit");
    Click(world, "Canvas/Panels/PanelUnit/Slots/SWORD");
    for (int i = 0; i < 4; ++i) Click(world, "Canvas/Panels/PanelUnit/Slots/WALL");
    EXPECT_EQ(*save.unitUpgrade.upgradeList, (std::vector<int>{2, 1, 1, 1, 1, 5, 1, 1}));
    EXPECT_EQ(user.gold, engine::BigInteger(760));
    const std::set<std::string> unlocked{"UnitSword0", "UnitWall0", "UnitWall1", "UnitWall2"};
    for (const HeroSaveStruct& r : save.heroSaveDataDB) {
        EXPECT_EQ(r.enhanceGrade, unlocked.count(r.unitStringKey) ? 1 : 0) << r.unitStringKey;
    }
    const auto cost = [](const char* type) {
        return engine::GameObject::Find(std::string("Canvas/Panels/PanelUnit/Slots/") + type + "/Cost")
            ->GetComponent<engine::Text>()
            ->text;
    };
    EXPECT_EQ(cost("SWORD"), "290");
    EXPECT_EQ(cost("WALL"), "620");
    EXPECT_EQ(cost("MINER"), "220");

    // The archer's loop from level 1 with 13 levels in all: 170 + 325 = 495, then 585.
    Click(world, "Canvas/Panels/PanelUnit/Slots/ARCHER/BtnMax");
    EXPECT_EQ((*save.unitUpgrade.upgradeList)[1], 2);
    EXPECT_EQ(user.gold, engine::BigInteger(265));
    EXPECT_EQ(engine::GameObject::Find("Canvas/Panels/PanelUnit/Slots/ARCHER/Level")->GetComponent<engine::Text>()->text,
              "Lv. 2");
    EXPECT_EQ(save.GetHeroSaveStruct("UnitArcher0").enhanceGrade, 0) << "buying all steps adds no unit";

    user.curScroll = 6;
    user.remainScroll = 1;
    const int ruby = user.gem;
    Click(world, "Canvas/Panels/PanelUnit/BtnResetStats");
    EXPECT_EQ(user.remainScroll, 6);
    EXPECT_EQ(engine::GameObject::Find("Canvas/Panels/PanelUnit/ScrollCount")->GetComponent<engine::Text>()->text, "6");
    const int resetPrice = UpgradeManager::instance->statsResetBtn->info.cost;
    EXPECT_EQ(user.gem, ruby - resetPrice);
    const int cards = save.equippedInfo.lvReward[3].rewardCount;
    auto* card = engine::GameObject::Find("Canvas/Panels/PanelUnit/BtnHeroStatsCard")->GetComponent<ButtonBase>();
    EXPECT_FALSE(card->interactable) << "150 Ruby left for a price of 200";
    save.UseGem(-1000);  // a gain redraws the Ruby-priced buttons
    EXPECT_TRUE(card->interactable);
    Click(world, "Canvas/Panels/PanelUnit/BtnHeroStatsCard");
    EXPECT_EQ(save.equippedInfo.lvReward[3].rewardCount, cards + 1);
    EXPECT_NE(engine::GameObject::Find("Canvas/Panels/PanelBasic/LvCard4"), nullptr) << "the point menu shows it";
    EXPECT_EQ(world.log().Failures(), 0);
}

// The home panel's quick upgrades open over its buttons and buy like the panel's slots.
TEST_F(LobbyUnitPanel, TheQuickUpgradesOpenFromHomeAndBuy) {
    SaveManager& save = *SaveManager::instance;
    Click(world, "Canvas/Panels/PanelBasic/BtnQuickUpgrade");
    engine::GameObject* quick = engine::GameObject::Find("Canvas/Panels/PanelBasic/SimplePanel");
    ASSERT_NE(quick, nullptr) << "shown";
    Click(world, "Canvas/Panels/PanelBasic/SimplePanel/MAGE");
    EXPECT_EQ((*save.unitUpgrade.upgradeList)[3], 2);
    EXPECT_EQ(save.GetHeroSaveStruct("UnitMage0").enhanceGrade, 1);
    EXPECT_EQ(engine::GameObject::Find("Canvas/Panels/PanelBasic/SimplePanel/MAGE/Level")->GetComponent<engine::Text>()->text,
              "Lv. 2");
    Click(world, "Canvas/Panels/PanelBasic/SimplePanel/BtnClose");
    EXPECT_FALSE(quick->activeSelf());
    EXPECT_EQ(world.log().Failures(), 0);
}
