/*
 * Plays whole sessions as a guest, from the Intro scene into the lobby and out again by quit or
 * logout, and checks what the next start or the disk holds. StartGame and Quit frame a session,
 * and world.Relaunch stands between two of them, followed by GameScenes::Register before the next
 * StartGame. Pointers and references into SaveManager belong to one session, so they are fetched
 * anew after a relaunch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Loop.h"
#include "engine/io/FileIO.h"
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

    // A failed ASSERT in here leaves only this helper, and the calling test runs on.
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
    // Using a negative amount adds to the balance. A new game has 1 diamond, so 1 + 30 = 31, and
    // gold becomes 2000 + 1234567 = 1236567.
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
    // active refers to the vector itself, so active[0] later shows the step that replaces
    // tutorial1. It belongs to the running session and must not be used after Relaunch, where
    // restored takes its place.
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
        // A second store on the same path reads what was written to disk, not what the running
        // game holds in memory. The default of 0 would give away a missing entry.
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

TEST_F(GuestStart, ASaveThatCannotBeUsedAtStartOutlivesTheNewGameThatFollows) {
    namespace fs = std::filesystem;
    const fs::path file = world.dataDir() / "save.json";
    // The text breaks off inside the second entry. The first entry is complete, yet its 41 is not
    // rescued: the start is expected to give a new game with 1 diamond.
    const std::string cut = R"({"es_gem": {"type": "int", "value": 41}, "es_ruby": {"type": "int", "va)";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<bool(const fs::path&)> isTheSpoiltFile;
    };
    const std::vector<Case> cases = {
        {"cut short", [&] { engine::FileIO::WriteAllTextSafe(file, cut); },
         [&](const fs::path& kept) { return engine::FileIO::ReadAllText(kept) == cut; }},
        // A folder: what the file system cannot read as a file, whoever runs the test.
        {"unreadable", [&] { fs::create_directories(file / "inside"); },
         [](const fs::path& kept) { return fs::is_directory(kept / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A player with progress, then a start on a save file spoilt with no good backup beside it.
        StartGame();
        // Raises diamond from 1 to 41, so the 1 expected after the spoilt start cannot be this
        // progress.
        SaveManager::instance->UseDiamond(-40);
        Quit();
        // Quit saves, so the files are removed after it. A backup left behind could be used for
        // recovery, and a save file left behind would keep create_directories from making a folder
        // at that path.
        for (const fs::path& p : {file, engine::FileIO::BackupPath(file)}) fs::remove_all(p);
        c.spoil();
        world.Relaunch();
        GameScenes::Register();

        StartGame();
        SaveManager* save = SaveManager::instance.get();
        EXPECT_TRUE(save->userDataPlayer.isFirstOpen) << "nothing usable was read: a new game";
        EXPECT_EQ(save->userDataPlayer.diamond, 1);
        ASSERT_EQ(save->store().keptAside().size(), 1u);
        const fs::path kept = save->store().keptAside()[0];
        EXPECT_TRUE(c.isTheSpoiltFile(kept));

        // The new game saves on quit and on the next start again; none of that reaches the kept file.
        save->UseDiamond(-5);
        Quit();
        world.Relaunch();
        GameScenes::Register();
        StartGame();
        EXPECT_EQ(SaveManager::instance->userDataPlayer.diamond, 6);
        // keptAside speaks for the current start only. It is empty now because this start read a
        // good save (1 + 5 = 6 diamonds), while the kept file is still on disk, as the check after
        // the quit shows.
        EXPECT_TRUE(SaveManager::instance->store().keptAside().empty());
        Quit();
        EXPECT_TRUE(c.isTheSpoiltFile(kept));

        // Removes the save and the kept file, so the next case begins with a new game and not with
        // the 6 diamonds of this one.
        for (const auto& entry : fs::directory_iterator(world.dataDir())) fs::remove_all(entry.path());
        world.Relaunch();
        GameScenes::Register();
    }
}
