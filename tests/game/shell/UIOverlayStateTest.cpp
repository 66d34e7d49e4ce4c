/*
 * Checks the pool of floating texts, first with a template built by hand and then with the one a
 * loaded scene brings. The pool copies its template when it wakes, hands out idle copies on Show
 * and grows by one when none is idle. Each text goes back to idle by itself after the pool's
 * duration.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/data/GameData.h"
#include "engine/io/Application.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/UIOverlayState.h"
#include "game/shell/UITextOverlayState.h"
#include "tests/support/World.h"

using engine::GameObject;

namespace {

int Shown(const UIOverlayState& pool) {
    int shown = 0;
    // An empty entry counts as not shown.
    for (const auto& item : pool.overlayItemList) shown += item && item->IsActive() ? 1 : 0;
    return shown;
}

// Every text of the pool is a whole copy of the template: its label, icon and fade group.
void ExpectWholeTexts(const UIOverlayState& pool) {
    for (const auto& item : pool.overlayItemList) {
        // Stops this helper at an empty entry, before it is dereferenced.
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->label);
        EXPECT_TRUE(item->image);
        EXPECT_TRUE(item->canvasG);
    }
}

}  // namespace

TEST(UIOverlayState, ThirtyTextsAtWakeOneMoreWhenAllAreShownAndEachReturns) {
    engine::testing::World world;
    GameObject* poolObject = GameObject::Create("UIOverlayState");
    // Kept inactive while it is put together: waking happens on activation, and by then
    // rootOverlayItem must be set.
    poolObject->SetActive(false);
    GameObject* item = GameObject::Create("OverlayText", &poolObject->transform());
    item->AddComponent<engine::CanvasGroup>();
    GameObject::Create("Label", &item->transform())->AddComponent<engine::Text>();
    GameObject::Create("Icon", &item->transform())->AddComponent<engine::Image>();
    item->SetActive(false);
    auto* pool = poolObject->AddComponent<UIOverlayState>();
    pool->rootOverlayItem = item;
    poolObject->SetActive(true);

    ASSERT_EQ(30u, pool->overlayItemList.size());
    ExpectWholeTexts(*pool);
    EXPECT_EQ(0, Shown(*pool));
    EXPECT_EQ(0, world.log().Failures());

    // Texts "0" to "29" use up the 30 copies and "30" forces a new one, which is appended at the
    // back.
    for (int i = 0; i < 31; ++i) pool->Show(std::to_string(i), engine::Vector3(0, 0, 0), engine::Color::white(), i % 2);
    EXPECT_EQ(31u, pool->overlayItemList.size());
    EXPECT_EQ(31, Shown(*pool));
    EXPECT_EQ("30", pool->overlayItemList.back()->label->text);

    world.RunFor(UIOverlayState::GetDuration() + 0.2f);
    EXPECT_EQ(0, Shown(*pool));
    // An idle copy is reused, so the list stays at 31.
    pool->Show("7", engine::Vector3(0, 0, 0), engine::Color::white(), false);
    EXPECT_EQ(31u, pool->overlayItemList.size());
    EXPECT_EQ(1, Shown(*pool));
    EXPECT_EQ(0, world.log().Failures());
}

// The battle scene carries the pool with its template, so hits show their numbers.
TEST(UIOverlayState, TheBattleSceneHasTheFloatingTextPool) {
    // The tables are loaded before the scene is registered and loaded.
    GameData::LoadAll(engine::Application::dataPath() / "tables");
    engine::testing::World world;
    GameScenes::Register();
    world.Load("Lobby");
    world.Step();
    UIOverlayState* pool = UIOverlayState::instance.get();
    ASSERT_NE(nullptr, pool);
    EXPECT_EQ(30u, pool->overlayItemList.size());
    ExpectWholeTexts(*pool);
    EXPECT_EQ(0, world.log().Failures());
}
