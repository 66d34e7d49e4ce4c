#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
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

}  // namespace

// The unit panel of the lobby on the game's own tables: one gold slot per unit type, each
// with a hero-table row for its base stats, opened from the home panel.
TEST(LobbyUnitPanel, TheHomeButtonOpensOneGoldSlotPerUnitType) {
    GameData::LoadAll(engine::Application::dataPath() / "tables");
    engine::testing::World world;
    GameScenes::Register();
    world.Load("Lobby");
    world.Step();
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
