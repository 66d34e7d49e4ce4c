/*
 * Checks how an Animator plays states read from a small JSON controller: lengths and speeds,
 * automatic and triggered moves, timed events, the clock it follows, and how the reader takes bad
 * data. Each test has its own world with frames of 0.1 s, so a frame count divided by ten gives
 * the seconds passed. The controllers live in the static AnimationLibrary, which the fixture fills
 * before each test and empties after it. Errors in handlers and data are observed through the
 * world's log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "tests/support/World.h"

using engine::AnimationLibrary;
using engine::Animator;
using engine::GameObject;

namespace {

// A bare number is a state's length. "Begin" is listed after "Creak" though it is due earlier, so
// event order in the data must not matter. "Opening" moves on to "Open" by itself, while "Open"
// loops until "Close" is set.
constexpr const char* kControllers = R"({
  "Door": {
    "Shut": 1.0,
    "Opening": { "length": 2.0, "next": "Open",
                 "events": [ { "time": 0.5, "name": "Creak" }, { "time": 0.0, "name": "Begin" } ] },
    "Open": { "length": 0.5, "loop": true, "events": [ { "time": 0.25, "name": "Swing" } ],
              "transitions": { "Close": "Shut" } },
    "Fast": { "length": 1.0, "speed": 2.0 }
  }
})";

class Animators : public ::testing::Test {
protected:
    // A failing ASSERT here makes GoogleTest skip the test body, so no test runs without its
    // controllers.
    void SetUp() override { ASSERT_TRUE(AnimationLibrary::LoadText(kControllers)); }
    void TearDown() override { AnimationLibrary::Unload(); }

    Animator* MakeAnimator(const char* controller = "Door") {
        auto* a = GameObject::Create("Body")->AddComponent<Animator>();
        a->controller = controller;
        return a;
    }

    engine::testing::World world{1, 0.1f};
};

}  // namespace

TEST_F(Animators, TriggersAndParametersKeepTheirValues) {
    Animator* a = MakeAnimator("");
    EXPECT_FALSE(a->IsTriggerSet("Open"));
    a->SetTrigger("Open");
    EXPECT_TRUE(a->IsTriggerSet("Open"));
    world.RunFrames(3);
    EXPECT_TRUE(a->IsTriggerSet("Open"));  // no transition uses it up
    a->ResetTrigger("Open");
    a->ResetTrigger("Never set");
    EXPECT_FALSE(a->IsTriggerSet("Open"));

    a->SetBool("Run", true);
    a->SetFloat("Speed", 2.5f);
    a->SetInteger("Lane", 3);
    EXPECT_TRUE(a->GetBool("Run"));
    EXPECT_EQ(2.5f, a->GetFloat("Speed"));
    EXPECT_EQ(3, a->GetInteger("Lane"));
    // Names never set read as false, 0.0 and 0 instead of failing.
    EXPECT_FALSE(a->GetBool("Other"));
    EXPECT_EQ(0.0f, a->GetFloat("Other"));
    EXPECT_EQ(0, a->GetInteger("Other"));
}

TEST_F(Animators, PlayAndStateInfoUseTheControllerLengthsAndSpeeds) {
    Animator* a = MakeAnimator();
    auto info = a->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Shut"));  // the first state listed
    EXPECT_EQ(1.0f, info.length);

    a->Play("Opening");
    world.RunFrames(5);
    info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Opening"));
    EXPECT_FALSE(info.IsName("Open"));
    EXPECT_EQ(Animator::StringToHash("Opening"), info.shortNameHash);
    EXPECT_EQ(2.0f, info.length);
    // 5 frames of 0.1 s are 0.5 s of a 2 s state, so 0.25.
    EXPECT_NEAR(0.25f, info.normalizedTime, 1e-4f);

    a->speed = 2.0f;
    a->Play("Fast", -1, 0.5f);  // state speed 2 times animator speed 2
    world.RunFrames(1);
    // Play started it halfway: 0.5 plus 0.1 s × 2 × 2 over the 1 s length gives 0.9.
    EXPECT_NEAR(0.9f, a->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);

    // A state the controller does not list lasts 1 s; so do states without a controller.
    a->speed = 1.0f;
    a->Play("Wave");
    world.RunFrames(5);
    info = a->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Wave"));
    EXPECT_EQ(1.0f, info.length);
    EXPECT_NEAR(0.5f, info.normalizedTime, 1e-4f);
    Animator* plain = MakeAnimator("");
    plain->Play("Idle");
    EXPECT_EQ(1.0f, plain->GetCurrentAnimatorStateInfo().length);
    // Asking for a state does not create it, unlike playing one.
    EXPECT_FALSE(plain->HasState("Jump"));
}

TEST_F(Animators, StatesEndIntoTheirNextStateAndTriggersMoveThemOn) {
    Animator* a = MakeAnimator();
    a->Play("Opening");
    // 21 frames are 2.1 s, one frame past the 2 s length, so rounding in the summed time cannot
    // decide the result.
    world.RunFrames(21);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Open"));
    a->SetTrigger("Close");
    world.RunFrames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Shut"));
    EXPECT_FALSE(a->IsTriggerSet("Close"));  // used up by the transition
}

TEST_F(Animators, EventsFireWhenTheirTimePassesOncePerLoop) {
    Animator* a = MakeAnimator();
    std::vector<std::string> fired;
    a->AddEventHandler("Begin", [&] { fired.push_back("Begin"); });
    a->AddEventHandler("Creak", [&] { fired.push_back("Creak"); });
    int swings = 0;
    a->AddEventHandler("Swing", [&] { ++swings; });
    a->AddStateEvent("Opening", 1.5f, "Late");
    a->AddEventHandler("Late", [&] { fired.push_back("Late"); });
    a->Play("Opening");
    // At 0.4 s only the event at time 0 has fired; the next frame reaches 0.5 s and "Creak".
    world.RunFrames(4);
    EXPECT_EQ((std::vector<std::string>{"Begin"}), fired);
    world.RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"Begin", "Creak"}), fired);
    // The total is now 2.0 s, past the "Late" event that was added in code at 1.5 s.
    world.RunFrames(15);
    EXPECT_EQ((std::vector<std::string>{"Begin", "Creak", "Late"}), fired);
    // "Open" loops every 0.5 s with its event a quarter second in.
    world.RunFrames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Open"));
    // 2 s more are four loops of 0.5 s, hence four swings, and none of the "Opening" events fires
    // again.
    world.RunFrames(20);
    EXPECT_EQ(4, swings);
    EXPECT_EQ(3u, fired.size());
}

TEST_F(Animators, FailingOrMissingHandlersAreLoggedAndPlayGoesOn) {
    Animator* a = MakeAnimator();
    int after = 0;
    // The throwing handler is added first, so the second one running shows that an exception stops
    // only its own handler.
    a->AddEventHandler("Begin", [] { throw std::runtime_error("handler failed"); });
    a->AddEventHandler("Begin", [&] { ++after; });
    a->Play("Opening");
    // 0.8 s passes "Begin" at 0 and "Creak" at 0.5 s, and makes the normalized time 0.8 / 2 = 0.4.
    world.RunFrames(8);
    EXPECT_EQ(1, after);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Exception, "handler failed"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "'Creak' has no handler"));
    EXPECT_NEAR(0.4f, a->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);
}

TEST_F(Animators, GameTimeStopsThemUnlessTheyRunOnRealTimeAndDisabledOnesWait) {
    Animator* game = MakeAnimator();
    Animator* real = MakeAnimator();
    Animator* off = MakeAnimator();
    real->unscaledTime = true;
    for (Animator* a : {game, real, off}) a->Play("Opening");
    off->SetEnabled(false);
    // Scaled time now stands still, so only the animator on real time moves: 4 × 0.1 s of 2 s is
    // 0.2.
    engine::Time::timeScale = 0.0f;
    world.RunFrames(4);
    EXPECT_EQ(0.0f, game->GetCurrentAnimatorStateInfo().normalizedTime);
    EXPECT_NEAR(0.2f, real->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);
    EXPECT_EQ(0.0f, off->GetCurrentAnimatorStateInfo().normalizedTime);
}

TEST_F(Animators, TheReaderSkipsBadEntriesAndSurvivesBadFiles) {
    // A string in place of a state is dropped, while a zero or unreadable length falls back to 1
    // s, so "Good", "Zero" and "Odd" remain. The nameless event in "Odd" is dropped without losing
    // its state.
    EXPECT_TRUE(AnimationLibrary::LoadText(R"({
        "Mixed": { "Good": 0.5, "Text": "long", "Zero": 0, "Odd": { "length": "x", "events": [ { "time": 1 } ] } },
        "NotAController": 3
    })"));
    const auto* mixed = AnimationLibrary::Find("Mixed");
    ASSERT_NE(nullptr, mixed);
    ASSERT_EQ(3u, mixed->states.size());
    EXPECT_EQ(0.5f, mixed->Find("Good")->length);
    EXPECT_EQ(nullptr, mixed->Find("Text"));
    EXPECT_EQ(1.0f, mixed->Find("Zero")->length);
    EXPECT_EQ(1.0f, mixed->Find("Odd")->length);
    EXPECT_TRUE(mixed->Find("Odd")->events.empty());
    EXPECT_EQ(nullptr, AnimationLibrary::Find("NotAController"));
    EXPECT_EQ(0, world.log().Failures());

    // Text that does not parse also discards the data loaded before, so "Good" then plays at the
    // default 1 s instead of its 0.5 s.
    EXPECT_FALSE(AnimationLibrary::LoadText("{ not json"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "not a JSON object"));
    EXPECT_EQ(nullptr, AnimationLibrary::Find("Mixed"));
    Animator* a = MakeAnimator("Mixed");
    a->Play("Good");
    EXPECT_EQ(1.0f, a->GetCurrentAnimatorStateInfo().length);

    // Cleared because the parse error is already in the log; an absent file has to return false
    // without logging a failure of its own.
    world.log().Clear();
    EXPECT_FALSE(AnimationLibrary::LoadFile(world.dataDir() / "absent.json"));
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(Animators, TheShippedDataFileReadsCleanly) {
    // Drops the fixture's controllers, so what is found below can come only from the data file.
    AnimationLibrary::Unload();
    ASSERT_TRUE(AnimationLibrary::LoadFile(engine::Application::dataPath() / "animations.json"));
    EXPECT_NE(nullptr, AnimationLibrary::Find("PopupOpenClose"));
    EXPECT_EQ(0, world.log().Count(engine::LogType::Warning));
    EXPECT_EQ(0, world.log().Failures());
}
