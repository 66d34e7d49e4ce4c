/*
 * Checks Animators whose states are built from AnimationClip objects, and the loading of those
 * clips from the "clips" section of the JSON that also holds controllers. MakePlayer replaces an
 * animator's states with four clip states; such a player refuses unknown state names, whereas a
 * plain or controller animator makes a state for them. The tests drive fades, event arguments,
 * loops, state speeds and the script dump in frames of 0.05 s. The library is static, so the
 * fixture loads it before each test and unloads it after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptDump.h"
#include "tests/support/World.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimationLibrary;
using engine::Animator;
using engine::GameObject;

namespace {

// The events of "Anim/Walk" stand out of time order to exercise the sorting, and "Anim/Stand" uses
// the short form, a bare length. "Hit", "Say" and "Step" each carry a different kind of argument:
// float, string and int.
constexpr const char* kData = R"({
  "Door": { "Shut": 1.0 },
  "clips": {
    "Anim/Walk": { "length": 1.0, "loop": true,
                   "events": [ { "time": 0.75, "functionName": "Right" },
                               { "time": 0.25, "functionName": "Left", "intParameter": 0 } ] },
    "Anim/Swing": { "length": 2.0,
                    "events": [ { "time": 1.0, "functionName": "Hit", "floatParameter": 1.5 },
                                { "time": 1.5, "functionName": "Say", "stringParameter": "ouch" },
                                { "time": 1.8, "functionName": "Step", "intParameter": 3 } ] },
    "Anim/Stand": 0.5,
    "Anim/Fall": { "length": 0.4 }
  }
})";

class ClipPlayer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AnimationLibrary::LoadText(kData, "test-data")); }
    void TearDown() override { AnimationLibrary::Unload(); }

    // A unit-like player: "Idle", "Run", "Attack" and "Die" from clips.
    Animator* MakePlayer() {
        auto* a = GameObject::Create("Model")->AddComponent<Animator>();
        // Cleared before the states are added, so the player knows exactly the four below.
        a->ClearStates();
        a->AddState("Idle", AnimationClip::Get("Anim/Stand"));
        a->AddState("Run", AnimationClip::Get("Anim/Walk"));
        a->AddState("Attack", AnimationClip::Get("Anim/Swing"));
        a->AddState("Die", AnimationClip::Get("Anim/Fall"));
        return a;
    }

    engine::testing::World world{1, 0.05f};
};

}  // namespace

TEST_F(ClipPlayer, ClipsComeFromTheDataAndStayTheSameObjects) {
    const AnimationClip* swing = AnimationClip::Get("Anim/Swing");
    ASSERT_NE(nullptr, swing);
    EXPECT_EQ("Anim/Swing", swing->name());
    EXPECT_EQ(2.0f, swing->length());
    EXPECT_FALSE(swing->loop());
    ASSERT_EQ(3u, swing->events().size());
    EXPECT_EQ(1.5f, swing->events()[0].floatParameter);
    const AnimationClip* walk = AnimationClip::Get("Anim/Walk");
    ASSERT_NE(nullptr, walk);
    EXPECT_TRUE(walk->loop());
    ASSERT_EQ(2u, walk->events().size());
    EXPECT_EQ("Left", walk->events()[0].functionName);  // sorted by time
    EXPECT_EQ(0.5f, AnimationClip::Get("Anim/Stand")->length());
    EXPECT_EQ(nullptr, AnimationClip::Get("Anim/Absent"));
    EXPECT_EQ(nullptr, AnimationClip::Get(""));
    EXPECT_EQ(nullptr, AnimationLibrary::Find("clips"));  // the section is not a controller
    EXPECT_NE(nullptr, AnimationLibrary::Find("Door"));
    EXPECT_EQ(0, world.log().Count(engine::LogType::Warning));

    // Read again, a clip keeps its address; one the new data lacks is gone.
    ASSERT_TRUE(AnimationLibrary::LoadText(R"({ "clips": { "Anim/Swing": 3.0 } })"));
    // The pointer fetched before the reload has to show the new length, and the short form leaves
    // the clip without events.
    EXPECT_EQ(swing, AnimationClip::Get("Anim/Swing"));
    EXPECT_EQ(3.0f, swing->length());
    EXPECT_TRUE(swing->events().empty());
    EXPECT_EQ(nullptr, AnimationClip::Get("Anim/Walk"));
}

TEST_F(ClipPlayer, BadClipsAndEventsAreLoggedWithFileAndKeyAndSkipped) {
    // "Anim/Good" keeps one event of five: the others lack a name, carry an argument of the wrong
    // type or lie past the 1 s length, and each is dropped alone. A bad length or loop flag
    // rejects the whole clip instead. The load still returns true.
    ASSERT_TRUE(AnimationLibrary::LoadText(R"({ "clips": {
        "Anim/Good": { "length": 1.0, "events": [
            { "time": 0.5, "functionName": "Hit" },
            { "time": 0.6 },
            { "time": 0.7, "functionName": "Hit", "floatParameter": "big" },
            { "time": 0.8, "functionName": "Foot", "intParameter": 1.5 },
            { "time": 2.0, "functionName": "Late" } ] },
        "Anim/NoLength": { "loop": true },
        "Anim/Zero": 0,
        "Anim/Text": "long",
        "Anim/BadLoop": { "length": 1.0, "loop": "yes" }
    } })",
                                           "clips.json"));
    const AnimationClip* good = AnimationClip::Get("Anim/Good");
    ASSERT_NE(nullptr, good);
    ASSERT_EQ(1u, good->events().size());
    EXPECT_EQ("Hit", good->events()[0].functionName);
    for (const char* bad : {"Anim/NoLength", "Anim/Zero", "Anim/Text", "Anim/BadLoop"}) {
        EXPECT_EQ(nullptr, AnimationClip::Get(bad)) << bad;
        EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, std::string("clips.json: clip '") + bad + "'"))
            << bad;
    }
    EXPECT_TRUE(world.log().Contains("clip 'Anim/Good': event 'Late' lies outside"));
    EXPECT_TRUE(world.log().Contains("clip 'Anim/Good': event 'Hit' has a 'floatParameter'"));
    EXPECT_TRUE(world.log().Contains("clip 'Anim/Good': event 'Foot' has an 'intParameter'"));
    EXPECT_EQ(0, world.log().Failures());

    // An array in place of the section is reported, yet the load returns true and the clips read
    // before are gone.
    ASSERT_TRUE(AnimationLibrary::LoadText(R"({ "clips": [1, 2] })", "list.json"));
    EXPECT_TRUE(world.log().Contains("clips section in 'list.json' is not an object"));
    EXPECT_EQ(nullptr, AnimationClip::Get("Anim/Good"));
}

TEST_F(ClipPlayer, FadesLastTheirFractionOrTheirSecondsAndReportTheStateLeft) {
    struct Case {
        const char* target;
        bool fixed;
        float amount;
        float length;  // the fade recorded
    };
    // The fraction applies to the state faded to, not the one left: 0.1 of the 1 s "Run" would
    // give 0.1, not the 0.2 expected. Fixed fades take the amount as seconds whatever the length.
    const Case cases[] = {
        {"Attack", false, 0.1f, 0.2f},  // 0.1 of the 2 s swing
        {"Idle", false, 0.3f, 0.15f},   // 0.3 of the 0.5 s stand
        {"Attack", true, 0.15f, 0.15f},
        {"Die", true, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        // A new animator for each case, so every fade starts from "Run" with no earlier fade left
        // over.
        Animator* a = MakePlayer();
        a->Play("Run");
        world.RunFrames(1);
        if (c.fixed) a->CrossFadeInFixedTime(c.target, c.amount);
        else a->CrossFade(c.target, c.amount);
        // Read before any frame runs: the target is already current at time 0, and the state left
        // shows only as fadingState until the fade ends.
        engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
        EXPECT_TRUE(info.IsName(c.target)) << c.target;  // current at once
        EXPECT_EQ(0.0f, info.normalizedTime);
        EXPECT_EQ("Run", info.fadingState);
        EXPECT_NEAR(c.length, info.fadeLength, 1e-5f) << c.target;
        EXPECT_NEAR(c.length, info.fadeTimeLeft, 1e-5f);
        world.RunFrames(1);
        info = a->GetCurrentAnimatorStateInfo();
        // One frame takes 0.05 s off, so in the first case 0.2 becomes 0.15.
        EXPECT_NEAR(c.length - 0.05f, info.fadeTimeLeft, 1e-5f) << c.target;
        world.RunFor(c.length);
        info = a->GetCurrentAnimatorStateInfo();
        EXPECT_EQ("", info.fadingState) << c.target;
        EXPECT_EQ(0.0f, info.fadeTimeLeft);
    }
}

TEST_F(ClipPlayer, ACrossFadeToTheCurrentStateKeepsItsTimeAndStopRestartsIt) {
    Animator* a = MakePlayer();
    a->CrossFade("Run", 0.1f);
    world.RunFrames(6);
    const float before = a->GetCurrentAnimatorStateInfo().normalizedTime;
    // 6 frames × 0.05 s of a 1 s clip is 0.3.
    EXPECT_NEAR(0.3f, before, 1e-4f);
    // Neither form of fade may restart the state that is already current, or a caller repeating it
    // would hold the clip at its start.
    for (int step = 0; step < 3; ++step) a->CrossFade("Run", 0.1f);  // asked for on every physics step
    a->CrossFadeInFixedTime("Run", 0.3f);
    EXPECT_EQ(before, a->GetCurrentAnimatorStateInfo().normalizedTime);
    world.RunFrames(2);
    // Two more frames add 0.1, as if the repeated calls had not been made.
    EXPECT_NEAR(0.4f, a->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);

    // Stop leaves no current state, so the next fade to "Run" is no longer a fade to itself and
    // begins at 0.
    a->Stop();
    EXPECT_EQ("", a->currentStateName());
    world.RunFrames(3);  // nothing plays
    EXPECT_EQ("", a->GetCurrentAnimatorStateInfo().name);
    a->CrossFade("Run", 0.1f);
    EXPECT_TRUE(a->IsCurrentState("Run"));
    EXPECT_EQ(0.0f, a->GetCurrentAnimatorStateInfo().normalizedTime);
    EXPECT_EQ("", a->GetCurrentAnimatorStateInfo().fadingState);  // nothing to fade from
}

TEST_F(ClipPlayer, EventsCarryTheirArgumentAndRunAtTheStateSpeed) {
    Animator* a = MakePlayer();
    std::vector<std::string> seen;
    // std::to_string writes six decimals, which is why 1.5 is expected as "1.500000".
    a->AddEventHandler("Hit", [&](const AnimationEvent& e) { seen.push_back("Hit " + std::to_string(e.floatParameter)); });
    a->AddEventHandler("Say", [&](const AnimationEvent& e) { seen.push_back("Say " + e.stringParameter); });
    a->AddEventHandler("Step", [&](const AnimationEvent& e) { seen.push_back("Step " + std::to_string(e.intParameter)); });
    // Second handler for the same event; both run, in the order they were added.
    a->AddEventHandler("Step", [&] { seen.push_back("Step"); });  // the form without an argument
    a->CrossFade("Attack", 0.1f);
    a->SetCurrentStateSpeed(2.0f);  // and the animator's speed 1: the swing lasts 1 s
    // At state speed 2 a 0.05 s frame covers 0.1 s of the clip, so this stops short of "Hit" at
    // 1.0 and the 2 frames after it reach 1.1.
    world.RunFrames(9);  // 0.9 s into the state
    EXPECT_TRUE(seen.empty());
    world.RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"Hit 1.500000"}), seen);
    a->speed = 0.5f;  // the state's 2 times the animator's 0.5
    // The speeds now multiply to 1, so 10 frames add 0.5 s to 1.1, past "Say" at 1.5 but not
    // "Step" at 1.8.
    world.RunFrames(10);  // 1.6 s
    EXPECT_EQ((std::vector<std::string>{"Hit 1.500000", "Say ouch"}), seen);
    // 7 frames add 0.35 s and reach 1.95, past "Step" and still inside the 2 s clip.
    world.RunFrames(7);
    EXPECT_EQ((std::vector<std::string>{"Hit 1.500000", "Say ouch", "Step 3", "Step"}), seen);

    // The state keeps its speed when left and entered again.
    a->speed = 1.0f;
    a->Play("Idle");
    EXPECT_EQ(1.0f, a->GetCurrentAnimatorStateInfo().speed);
    a->Play("Attack");
    EXPECT_EQ(2.0f, a->GetCurrentAnimatorStateInfo().speed);
}

TEST_F(ClipPlayer, LoopingClipsFireEachLoopAndAHandlerThatChangesStateEndsTheStep) {
    Animator* a = MakePlayer();
    int lefts = 0, rights = 0;
    a->AddEventHandler("Left", [&] { ++lefts; });
    a->AddEventHandler("Right", [&] { ++rights; });
    a->Play("Run");
    // In 2.1 s "Left" is due at 0.25 and 1.25 and "Right" at 0.75 and 1.75; the next "Left" would
    // come at 2.25.
    world.RunFor(2.1f);
    EXPECT_EQ(2, lefts);
    EXPECT_EQ(2, rights);

    // A whole swing passes in one step; the first event plays another state.
    Animator* b = MakePlayer();
    int later = 0;
    b->AddEventHandler("Hit", [&] { b->CrossFade("Idle", 0.1f); });
    b->AddEventHandler("Say", [&] { ++later; });
    b->Play("Attack");
    // The step crosses "Hit" at 1.0 and "Say" at 1.5. The "Hit" handler leaves the state, so the
    // pending events of "Attack" must be dropped rather than fire for a state no longer playing.
    b->Advance(1.9f);
    EXPECT_TRUE(b->IsCurrentState("Idle"));
    EXPECT_EQ(0, later);
}

TEST_F(ClipPlayer, UnknownStatesAndMissingClipsDoNothing) {
    Animator* a = MakePlayer();
    a->Play("Run");
    world.RunFrames(4);
    const float time = a->GetCurrentAnimatorStateInfo().normalizedTime;
    // Two calls ask for the same unknown name, which has to yield a single log line, and "Run"
    // must keep its place.
    a->Play("BackMove");
    a->CrossFade("BackMove", 0.15f);
    a->CrossFadeInFixedTime("DashEnd", 0.25f);
    EXPECT_TRUE(a->IsCurrentState("Run"));
    EXPECT_EQ(time, a->GetCurrentAnimatorStateInfo().normalizedTime);
    EXPECT_FALSE(a->HasState("BackMove"));  // no 1 s state is made
    // Logged once per name.
    int lines = 0;
    // The comparison counts as 1 or 0, so the sum is the number of matching lines.
    for (const auto& line : world.log().lines()) lines += line.text.find("no state 'BackMove'") != std::string::npos;
    EXPECT_EQ(1, lines);

    // All three calls get a null clip, the second through Get on an unknown key. None may create
    // "Hit" or disturb "Run".
    a->AddState("Hit", nullptr);
    a->SetStateClip("Hit", AnimationClip::Get("Anim/Absent"));
    a->PlayClip(nullptr, 0.3f);
    EXPECT_FALSE(a->HasState("Hit"));
    EXPECT_TRUE(a->IsCurrentState("Run"));
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(ClipPlayer, StatesAreMadeSetAndFoundByClip) {
    Animator* a = MakePlayer();
    const AnimationClip* swing = AnimationClip::Get("Anim/Swing");
    const AnimationClip* fall = AnimationClip::Get("Anim/Fall");
    EXPECT_EQ("Attack", a->FindStateOfClip(swing));
    EXPECT_EQ("", a->FindStateOfClip(nullptr));

    // SetStateClip makes a missing state and re-clips a present one, which keeps its speed.
    a->SetStateClip("Attack0", swing);
    EXPECT_TRUE(a->HasState("Attack0"));
    a->Play("Attack");
    a->SetCurrentStateSpeed(1.5f);
    // Changing the clip of the current state shows in its info at once: the length falls from 2 to
    // 0.4 while the speed set just above stays.
    a->SetStateClip("Attack", fall);
    engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(0.4f, info.length);
    EXPECT_EQ(1.5f, info.speed);
    // "Die" holds the same clip, but "Attack" was added before it.
    EXPECT_EQ("Attack", a->FindStateOfClip(fall));  // the first state of that clip
    a->AddState("Die", swing);                        // a held name is left alone
    a->Play("Die");
    // Still the 0.4 s of "Anim/Fall", which shows that the swing was not taken.
    EXPECT_EQ(0.4f, a->GetCurrentAnimatorStateInfo().length);

    // PlayClip uses the clip's state, or makes one named after the clip.
    a->PlayClip(swing, 0.15f);
    EXPECT_TRUE(a->IsCurrentState("Attack0"));
    EXPECT_NEAR(0.15f, a->GetCurrentAnimatorStateInfo().fadeLength, 1e-6f);
    const AnimationClip* walk = AnimationClip::Get("Anim/Walk");
    // Clearing the states also ends the one playing, so the current name becomes empty.
    a->ClearStates();
    EXPECT_FALSE(a->HasState("Idle"));
    EXPECT_EQ("", a->currentStateName());
    a->PlayClip(walk, 0.3f);
    EXPECT_TRUE(a->IsCurrentState("Anim/Walk"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().loop);
}

TEST_F(ClipPlayer, ControllerAnimatorsAndFreshOnesKeepMakingOneSecondStates) {
    auto* plain = GameObject::Create("Spark")->AddComponent<Animator>();
    // No states were added to this animator, so Play makes the missing one instead of refusing it.
    plain->Play("Burst");
    EXPECT_TRUE(plain->IsCurrentState("Burst"));
    EXPECT_EQ(1.0f, plain->GetCurrentAnimatorStateInfo().length);
    auto* door = GameObject::Create("Door")->AddComponent<Animator>();
    door->controller = "Door";
    // "Creak" is not in the controller, yet the fade starts. It leaves "Shut", the first state
    // listed, which was current without a Play.
    door->CrossFade("Creak", 0.5f);
    EXPECT_TRUE(door->IsCurrentState("Creak"));
    EXPECT_EQ("Shut", door->GetCurrentAnimatorStateInfo().fadingState);
}

TEST_F(ClipPlayer, TheDumpShowsTheAnimatorsStateSpeedAndTime) {
    Animator* a = MakePlayer();
    a->CrossFade("Run", 0.1f);
    a->SetCurrentStateSpeed(0.5f);
    a->speed = 2.0f;
    world.RunFrames(5);
    const auto node = engine::ScriptDump::Of(*a->gameObject());
    ASSERT_TRUE(node.contains("anim"));
    EXPECT_EQ("Run", node["anim"]["state"].get<std::string>());
    // The dump gives the product of the state's and the animator's speed, 0.5 × 2 = 1.
    EXPECT_DOUBLE_EQ(1.0, node["anim"]["speed"].get<double>());
    // 5 frames × 0.05 s at speed 1 are 0.25 s, which in a 1 s clip is also a normalized time of
    // 0.25.
    EXPECT_NEAR(0.25, node["anim"]["time"].get<double>(), 1e-5);
    // An object without an Animator gets no "anim" entry at all.
    EXPECT_FALSE(engine::ScriptDump::Of(*GameObject::Create("Plain")).contains("anim"));
}
