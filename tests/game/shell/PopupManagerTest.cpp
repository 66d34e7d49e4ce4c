/*
 * Checks that PopupManager creates a popup from a registered template under its own transform and
 * opens it through the panel component it carries. Each template is a function that receives the
 * parent and returns the new object. A popup without a template yields null and a log line.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelClose.h"
#include "game/shell/PopupManager.h"
#include "tests/support/World.h"

TEST(PopupManager, MakesPopupsUnderItselfAndShowsThem) {
    engine::testing::World world;
    auto* manager = engine::GameObject::Create("Popups")->AddComponent<PopupManager>();
    EXPECT_EQ(PopupManager::instance.get(), manager);
    manager->popupList.emplace_back("Win", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Win", parent);
        // The template returns its object hidden, so finding it active later proves that Popup
        // opened it.
        go->SetActive(false);
        go->AddComponent<PanelBase>()->isBackBtn = false;
        return go;
    });
    manager->popupList.emplace_back("Lose", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Lose", parent);
        go->SetActive(false);
        go->AddComponent<PanelClose>();
        return go;
    });
    engine::GameObject* win = manager->Popup(PopupManager::Win);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->activeSelf()) << "opened through its panel";
    EXPECT_EQ(win->transform().parent(), &manager->transform());
    engine::GameObject* lose = manager->Popup(PopupManager::Lose);
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->activeSelf());
    // The panel closes within this call, with no world step needed.
    lose->GetComponent<PanelClose>()->ClosePanel();
    EXPECT_FALSE(lose->activeSelf());
    EXPECT_EQ(manager->Popup(PopupManager::LevelUp), nullptr) << "no template: logged, nothing made";
    EXPECT_TRUE(world.log().Contains("No popup template"));
}
