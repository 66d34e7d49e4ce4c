/*
 * Runs the title scene in a headless world and checks how it goes from login to the lobby. A test
 * opens the title with a stored login type, or with none, then moves the clock on and reads the
 * panels, the curtain animators and the pending lobby load. Timing carries the meaning: the login
 * buttons appear after about a second, and the lobby load starts some time after the guest button
 * is pressed. The stored type lives in PlayerPrefs under LoginType, which the sign-in tests read
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/Application.h"
#include "game/foundation/PlayFabLogin.h"
#include "tests/game/scenes/TitleSceneFixture.h"

TEST_F(TitleScene, WithoutAStoredGuestOrSignInTheButtonsShowAfterOneSecond) {
    for (const char* stored : {"", "None", "Something"}) {
        SCOPED_TRACE(stored);
        Intro* intro = OpenTitle(stored);
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(intro->ver->text, "Version." + engine::Application::version());
        EXPECT_TRUE(intro->loginPanel->activeSelf());
        EXPECT_FALSE(intro->buttonPanel->activeSelf());
        // The checks bracket the one-second delay: still hidden at 0.9 s, shown at 0.9 + 0.2 = 1.1
        // s.
        world.RunFor(0.9f);
        EXPECT_FALSE(intro->buttonPanel->activeSelf());
        world.RunFor(0.2f);
        EXPECT_TRUE(intro->buttonPanel->activeSelf());
        // By now 3.1 s have passed with no button pressed, so waiting alone must not start a lobby
        // load.
        world.RunFor(2.0f);
        EXPECT_EQ(ActiveScene(), "Intro");
        EXPECT_EQ(intro->lobbyLoad(), nullptr);
        EXPECT_FALSE(intro->circlePanel->activeSelf());
    }
}

TEST_F(TitleScene, TheGuestButtonStoresTheGuestLoginAndLoadsTheLobbyWithActivationHeld) {
    Intro* intro = OpenTitle();
    world.RunFor(1.1f);
    ASSERT_TRUE(Click(kGuestButton));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "Guest");
    EXPECT_FALSE(intro->loginPanel->activeSelf());
    EXPECT_TRUE(intro->circlePanel->activeSelf());
    EXPECT_EQ(intro->lobbyLoad(), nullptr);  // the curtains close first

    ASSERT_TRUE(world.RunUntil([&] { return intro->lobbyLoad() != nullptr; }, 1.0f));
    // The loop below polls this handle and leaves intro alone, since intro belongs to the scene
    // that the lobby replaces.
    auto op = intro->lobbyLoad();
    // Each frame until the lobby is active: the activation is released only once the
    // load waits at 0.9.
    std::vector<std::pair<float, bool>> seen;
    // The cap of 60 frames makes a load that never finishes fail at the isDone check instead of
    // hanging the test. Each pair is taken before its step, so it holds the state that frame
    // starts from.
    while (!op->isDone && seen.size() < 60) {
        seen.emplace_back(op->progress, op->allowSceneActivation);
        world.Step();
    }
    ASSERT_TRUE(op->isDone);
    ASSERT_FALSE(seen.empty());
    bool reachedHold = false;
    for (auto [progress, allowed] : seen) {
        // A sample at exactly 0.9 may have either flag, because the release happens while the load
        // waits there; a sample of 0.5 with activation allowed would fail.
        if (progress < 0.9f) {
            EXPECT_FALSE(allowed) << progress;
        }
        reachedHold = reachedHold || progress == 0.9f;
    }
    EXPECT_TRUE(reachedHold);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(TitleScene, AStoredGuestReachesTheLobbyWithNoOnlineCall) {
    Intro* intro = OpenTitle("Guest");
    // With a stored guest the login panel is still up at 0.9 s, and the lobby then has to come
    // without a click.
    world.RunFor(0.9f);
    EXPECT_TRUE(intro->loginPanel->activeSelf());
    ASSERT_TRUE(world.RunUntil([] { return ActiveScene() == "Lobby"; }, 3.0f));
    EXPECT_FALSE(world.log().Contains("online service"));
    EXPECT_FALSE(world.log().Contains("sign-in"));
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(TitleScene, CurtainsOpenAtStartAndCloseForTheLobby) {
    // Defined before the title opens, so the clip exists when the opening curtains ask for their
    // sound.
    engine::AudioClip::Define("DoorOpen", 0.8f);
    Intro* intro = OpenTitle();
    world.Step();
    EXPECT_EQ(CurtainState(intro->curtainLeft), "Open");
    EXPECT_EQ(CurtainState(intro->curtainRight), "Open");
    EXPECT_TRUE(intro->sound->isPlaying());  // the door sound

    // This wait serves two ends: the opening animation finishes, and the guest button, hidden for
    // the first second, can take the click.
    world.RunFor(1.1f);
    EXPECT_EQ(CurtainState(intro->curtainLeft), "Opened");
    ASSERT_TRUE(Click(kGuestButton));
    world.Step();
    EXPECT_EQ(CurtainState(intro->curtainLeft), "Close");
    EXPECT_EQ(CurtainState(intro->curtainRight), "Close");
}

TEST_F(TitleScene, EachCurtainCallResetsBothTriggersBeforeFiringItsOwn) {
    Intro* intro = OpenTitle();
    world.RunFor(1.0f);
    ASSERT_EQ(CurtainState(intro->curtainLeft), "Opened");
    // Clips that are not set are skipped; the triggers still fire.
    intro->doorOpenSound = intro->doorCloseSound = nullptr;
    intro->Curtain(false);
    intro->Curtain(true);  // in the same frame: the close is cancelled, not queued
    world.Step();
    // A Close trigger left set by the first call would have moved the curtains out of Opened in
    // this step, or would still be waiting on the animator.
    for (const auto* curtain : {&intro->curtainLeft, &intro->curtainRight}) {
        auto* animator = (*curtain)->GetComponent<engine::Animator>();
        EXPECT_EQ(CurtainState(*curtain), "Opened");
        EXPECT_FALSE(animator->IsTriggerSet("Close"));
    }
    intro->Curtain(false);
    world.Step();
    EXPECT_EQ(CurtainState(intro->curtainLeft), "Close");
    EXPECT_EQ(CurtainState(intro->curtainRight), "Close");
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(TitleScene, SignInPathsThatFailShowTheLoginPanelAgain) {
    struct Case {
        const char* stored;
        // The login type expected in PlayerPrefs after the failure: a failed sign-in does not wipe
        // the stored choice.
        const char* kept;
    };
    for (const Case& c : {Case{"Google", "Google"}, Case{"Admin", "Admin"}}) {
        SCOPED_TRACE(c.stored);
        Intro* intro = OpenTitle(c.stored);
        world.RunFor(1.05f);
        ASSERT_TRUE(world.RunUntil([&] { return intro->buttonPanel->activeSelf(); }, 0.5f));
        EXPECT_TRUE(intro->loginPanel->activeSelf());
        EXPECT_FALSE(intro->playFabLogin->text->text.empty());
        EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), c.kept);
        EXPECT_EQ(intro->lobbyLoad(), nullptr);
    }

    // The Google button hides the panel while the sign-in runs, then shows it again.
    Intro* intro = OpenTitle();
    world.RunFor(1.1f);
    engine::GameObject* google = engine::GameObject::Find(kGoogleButton);
    ASSERT_NE(google, nullptr);
    // The click and its frames are run one by one because the panel is hidden for a single frame:
    // gone after the first step, back after the second.
    engine::Input::SimulateClick(*engine::RectTransform::ScreenCenterOf(google));
    world.Step();
    EXPECT_FALSE(intro->loginPanel->activeSelf());
    world.Step();
    EXPECT_TRUE(intro->loginPanel->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginType"), "");
    EXPECT_EQ(ActiveScene(), "Intro");
}
