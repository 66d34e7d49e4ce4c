/*
 * Starts a single-mode battle from the lobby's Play button and checks the switch of layout, the
 * wave label and where the first enemies stand. The managers must be up before the tap, and a
 * second of play must pass before there are enemies to look at.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/run/BattleDump.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

using LobbyBattle = LobbyTest;

TEST_F(LobbyBattle, ThePlayButtonSwitchesToTheBattleLayoutAndTheWavesComeInAtTheFarEnd) {
    ASSERT_TRUE(world.RunUntil([] { return ZrGameManager::instance && StageManager::instance; }));
    // Lets the lobby's after-load steps run before the label is read and the button tapped.
    world.RunFor(0.6f);
    auto* label = Object("Canvas/Panels/PanelBasic/BtnPlay/Text")->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    // Before the battle the Play button carries the name of stage 1.
    EXPECT_EQ(label->text, StageManager::instance->GetStageText(1));

    Click("Canvas/Panels/PanelBasic/BtnPlay");
    EXPECT_EQ(ZrGameManager::instance->gameState, ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
    EXPECT_EQ(ZrGameManager::instance->curGameMode, ZrGameManager::GAME_MODE::GAME_STATE_SINGLE);
    EXPECT_EQ(ShownPanels(), std::vector<int>{PanelController::PanelPlay});
    EXPECT_TRUE(Object("Canvas/Panels/PanelPlay/BtnNextWave")->activeInHierarchy());
    EXPECT_FALSE(StageManager::instance->bossModeText->activeSelf());
    auto* waves = Object("Canvas/Panels/PanelPlay/WaveSlider/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(waves->text, "Wave 1 / 5");

    world.RunFor(1.0f);
    const auto enemies = BattleDump::LivingEnemies();
    // Without this check an empty field would pass, as the loop below would have nothing to test.
    ASSERT_FALSE(enemies.empty());
    for (const auto& e : enemies) EXPECT_GT(e.x, 60.0f) << e.key << " comes in at the board's far end";
    EXPECT_EQ(world.log().Failures(), 0);
}

}  // namespace
