#include <gtest/gtest.h>

#include <string>

#include "engine/core/Loop.h"
#include "engine/io/Application.h"
#include "engine/io/SaveStore.h"
#include "game/foundation/SaveManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/HeadlessGuest.h"
#include "game/shell/TutorialManager.h"
#include "tests/game/scenes/TitleSceneFixture.h"

using engine::BigInteger;

namespace {

class GuestStart : public TitleScene {
protected:
    // Quits through the engine's quit path, as closing the game does.
    void Quit() {
        engine::Application::Quit();
        world.Step();
        ASSERT_TRUE(engine::Loop::HasQuit());
    }

    void StartGame() {
        engine::SceneManager::LoadScene("Intro");
        ASSERT_TRUE(HeadlessGuest::EnterLobby(world.frameTime()));
        ASSERT_NE(SaveManager::instance, nullptr);
    }
};

}  // namespace

TEST_F(GuestStart, AChangedBalanceIsThereAfterQuitAndRestart) {
    StartGame();
    SaveManager* save = SaveManager::instance.get();
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "Guest");
    EXPECT_EQ(save->userDataPlayer.gold, BigInteger(2000));
    EXPECT_TRUE(save->userDataPlayer.isFirstOpen);
    save->UseDiamond(-30);
    save->UseGold(BigInteger(-1234567), false);
    save->userDataPlayer.curStage = 4;
    Quit();

    world.Relaunch();
    GameScenes::Register();
    StartGame();
    save = SaveManager::instance.get();
    // The stored guest login went straight in, and the state is the one that was quit.
    EXPECT_FALSE(save->userDataPlayer.isFirstOpen);
    EXPECT_EQ(save->userDataPlayer.diamond, 31);
    EXPECT_EQ(save->userDataPlayer.gold, BigInteger(1236567));
    EXPECT_EQ(save->userDataPlayer.curStage, 4);
    EXPECT_NE(HeadlessGuest::Report().find("Gold 1236567, Gem 31"), std::string::npos);
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(GuestStart, TheFirstLobbyStartBeginsTheTutorialAndShowsTheChapter) {
    StartGame();
    world.RunFor(0.6f);
    auto& active = SaveManager::instance->userDataPlayer.curTutorial;
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].tutorialKey, "tutorial1");
    engine::GameObject* overlay = engine::GameObject::Find("Canvas/TutorialPanel/tutorial1");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->activeInHierarchy());
    EXPECT_EQ(ZrGameManager::instance->stageUIText->text, "Chapter 1");
    EXPECT_TRUE(ZrGameManager::instance->stageUI->activeSelf());
    EXPECT_FALSE(SaveManager::instance->popupLoading->activeSelf());

    // An action of the step finishes it and starts the next, and that survives a restart.
    TutorialManager::instance->CheckTutorial("tutorial1");
    EXPECT_EQ(active[0].tutorialKey, "tutorial2");
    Quit();
    world.Relaunch();
    GameScenes::Register();
    StartGame();
    world.RunFor(0.6f);
    const auto& restored = SaveManager::instance->userDataPlayer;
    ASSERT_EQ(restored.curTutorial.size(), 1u);
    EXPECT_EQ(restored.curTutorial[0].tutorialKey, "tutorial2");
    EXPECT_EQ(restored.cleardTutorial, std::vector<std::string>{"tutorial1"});
    EXPECT_TRUE(engine::GameObject::Find("Canvas/TutorialPanel/tutorial2"));
    EXPECT_FALSE(engine::GameObject::Find("Canvas/TutorialPanel/tutorial1"));
}

TEST_F(GuestStart, LogoutSavesForgetsTheLoginAndReturnsToTheTitle) {
    StartGame();
    SaveManager* save = SaveManager::instance.get();
    save->UseStone(-50);
    save->SaveAndLogout();
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "None");
    {
        engine::SaveStore disk(engine::SaveStore::Main().path());
        EXPECT_EQ(disk.Load<int>("es_stone", 0), 150);
    }
    ASSERT_TRUE(world.RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Intro"; }, 2.0f));
    Intro* intro = engine::FindObjectOfType<Intro>(true);
    ASSERT_NE(intro, nullptr);
    world.RunFor(1.1f);
    EXPECT_TRUE(intro->buttonPanel->activeSelf());  // "None" asks again
    EXPECT_EQ(SaveManager::instance, nullptr);
}
