/*
 * Plays sequences of tweens, intervals and callbacks in a simulated world with a fixed frame
 * length and checks values, callback order and lifetime after a counted number of frames. Each
 * test builds its sequence first and then calls RunFrames, since nothing advances between those
 * calls; the first frame after creation already moves the timeline by a full step. Expected
 * numbers come from linear motion, so a position follows directly from frames times frame length.
 * The tests also cover loops, rewinding, real-time updates, killing by handle or by target, and
 * refused or empty content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/World.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::RectTransform;
using engine::Sequence;
using engine::Tween;

namespace {

RectTransform* MakeRect(const char* name) { return GameObject::Create(name)->AddComponent<RectTransform>(); }

// Linear easing keeps a position proportional to elapsed time: 0.3 s of a 1 s move to 10 gives 3,
// which lets the tests work out expected values by hand.
Tween MoveX(RectTransform* r, float to, float duration) { return Tween::DOAnchorPosX(r, to, duration).SetEase(Ease::Linear); }

}  // namespace

TEST(Sequences, EventsComeInTimelineOrderEvenWithinOneLongFrame) {
    engine::testing::World world(1, 0.25f);  // each frame crosses several stops
    RectTransform* a = MakeRect("A");
    RectTransform* b = MakeRect("B");
    RectTransform* c = MakeRect("C");
    std::vector<std::string> log;
    // The returned closure copies its text but refers to log, so log has to outlive the sequence's
    // callbacks.
    auto note = [&log](std::string s) { return [&log, s] { log.push_back(s); }; };
    Sequence seq = Sequence::Create();
    seq.InsertCallback(0.0f, note("begin"))
        .Append(MoveX(a, 10.0f, 0.6f).OnStart(note("a start")).OnComplete(note("a done")))   // 0.0 .. 0.6
        .Join(MoveX(b, 10.0f, 0.3f).OnStart(note("b start")).OnComplete(note("b done")))     // 0.0 .. 0.3
        .AppendInterval(0.2f)                                                              // .. 0.8
        .AppendCallback(note("after interval"))                                            // 0.8
        .Insert(0.4f, MoveX(c, 10.0f, 0.2f).OnStart(note("c start")).OnComplete(note("c done")))  // 0.4 .. 0.6
        .InsertCallback(0.5f, note("at 0.5"))
        .OnComplete(note("sequence done"));
    // Append and AppendInterval extend the end to 0.6 and then 0.8. The joined tween and the
    // inserted items finish earlier and add nothing.
    EXPECT_FLOAT_EQ(0.8f, seq.Duration());
    world.RunFrames(4);
    // Frame 2 spans 0.25 to 0.5 and so must sort three stops: b done at 0.3, c start at 0.4 and
    // the callback at 0.5. Both a and c end at 0.6, where a, added first, reports first.
    EXPECT_EQ((std::vector<std::string>{"begin", "a start", "b start", "b done", "c start", "at 0.5", "a done", "c done",
                                        "after interval", "sequence done"}),
              log);
    EXPECT_EQ(10.0f, a->anchoredPosition.x);
    EXPECT_EQ(10.0f, b->anchoredPosition.x);
    EXPECT_EQ(10.0f, c->anchoredPosition.x);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequences, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    engine::Transform* t = r;
    Sequence seq = Sequence::Create();
    // The second move has to read its start when it begins: read at build time it would be 0, and
    // the way back from 100 would not move at all. The last scale tween is inserted at 2.2, past
    // the 2.0 s reached so far, and stretches the sequence to 2.45 s.
    seq.Append(MoveX(r, 100.0f, 1.0f))
        .Append(MoveX(r, 0.0f, 1.0f))
        .Join(Tween::DOScale(t, 1.15f, 0.1f).SetEase(Ease::Linear))
        .Insert(2.2f, Tween::DOScale(t, 1.0f, 0.25f).SetEase(Ease::Linear));
    world.RunFrames(5);
    EXPECT_NEAR(50.0f, r->anchoredPosition.x, 1e-3f);
    EXPECT_EQ(1.0f, r->localScale().x);  // the scale has not been reached yet
    world.RunFrames(10);
    EXPECT_NEAR(50.0f, r->anchoredPosition.x, 1e-3f);  // on the way back
    EXPECT_FLOAT_EQ(1.15f, r->localScale().x);         // a finished tween is not replayed over later ones
    world.RunFrames(8);
    EXPECT_EQ(0.0f, r->anchoredPosition.x);
    EXPECT_NEAR(1.09f, r->localScale().x, 1e-4f);  // 0.1 s into the 0.25 s way back
    world.RunFrames(2);
    EXPECT_EQ(1.0f, r->localScale().x);
}

TEST(Sequences, LoopsRestartOrGoBackAndForth) {
    engine::testing::World world(1, 0.1f);
    RectTransform* restart = MakeRect("Restart");
    RectTransform* yoyo = MakeRect("Yoyo");
    int restartCalls = 0, yoyoCalls = 0, steps = 0;
    Sequence::Create()
        .Append(MoveX(restart, 10.0f, 0.5f))
        .AppendCallback([&] { ++restartCalls; })
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; });
    Sequence::Create()
        .Append(MoveX(yoyo, 10.0f, 0.4f))
        .InsertCallback(0.2f, [&] { ++yoyoCalls; })
        .SetLoops(2, LoopType::Yoyo);
    world.RunFrames(7);
    // At 0.7 s the 0.5 s loop is 0.2 s into its second pass, so x is 10 * 0.2 / 0.5 = 4.
    EXPECT_NEAR(4.0f, restart->anchoredPosition.x, 1e-3f);  // second loop starts over
    EXPECT_NEAR(2.5f, yoyo->anchoredPosition.x, 1e-3f);    // 0.3 s into the way back
    EXPECT_EQ(1, restartCalls);
    world.RunFrames(1);
    EXPECT_EQ(0.0f, yoyo->anchoredPosition.x);  // back at its start after two loops
    EXPECT_EQ(2, yoyoCalls);                     // passed once each way
    world.RunFrames(7);
    EXPECT_EQ(10.0f, restart->anchoredPosition.x);
    EXPECT_EQ(3, restartCalls);
    // Three loops give two step reports, because the end of the last loop counts as completion.
    // The appended callback belongs to the timeline and runs in all three.
    EXPECT_EQ(2, steps);
}

TEST(Sequences, KeptSequenceRewindsToItsStartValuesAndRestarts) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    r->anchoredPosition.x = 5.0f;
    int rewinds = 0, callbacks = 0, completions = 0;
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(r, 10.0f, 0.2f))
        .Append(MoveX(r, 20.0f, 0.2f))
        .AppendCallback([&] { ++callbacks; })
        .SetAutoKill(false)
        .OnRewind([&] { ++rewinds; })
        .OnComplete([&] { ++completions; });
    world.RunFrames(5);
    EXPECT_EQ(20.0f, r->anchoredPosition.x);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_TRUE(seq.IsComplete());
    seq.Rewind();
    EXPECT_EQ(5.0f, r->anchoredPosition.x);
    EXPECT_EQ(1, rewinds);
    seq.Restart();
    // Restart rewinds first and reports it, even though the sequence already stands at its start.
    EXPECT_EQ(2, rewinds);
    world.RunFrames(3);
    // 0.3 s after the restart the second move is half done, between 10 and 20.
    EXPECT_NEAR(15.0f, r->anchoredPosition.x, 1e-3f);
    world.RunFrames(2);
    EXPECT_EQ(20.0f, r->anchoredPosition.x);
    EXPECT_EQ(2, callbacks);
    EXPECT_EQ(2, completions);
}

TEST(Sequences, RealTimeSequencePlaysThroughATimeScaleOfZero) {
    engine::testing::World world(1, 0.1f);
    RectTransform* game = MakeRect("Game");
    RectTransform* real = MakeRect("Real");
    engine::Time::timeScale = 0.0f;
    Sequence::Create().AppendInterval(0.2f).Append(MoveX(game, 10.0f, 0.2f));
    // Real time is set on the sequence and carries the nested move with it; the move itself has no
    // such setting. The interval and the move take 0.4 s, exactly the four frames below.
    Sequence::Create().AppendInterval(0.2f).Append(MoveX(real, 10.0f, 0.2f)).SetUpdate(true);
    world.RunFrames(4);
    EXPECT_EQ(0.0f, game->anchoredPosition.x);
    EXPECT_EQ(10.0f, real->anchoredPosition.x);
}

TEST(Sequences, KillStopsTheNestedTweensAndTheTargetTakesItsSequenceAlong) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    RectTransform* owner = MakeRect("Owner");
    bool late = false;
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(r, 10.0f, 1.0f)).AppendCallback([&] { late = true; });
    world.RunFrames(3);
    seq.Kill();
    world.RunFrames(10);
    EXPECT_NEAR(3.0f, r->anchoredPosition.x, 1e-3f);
    EXPECT_FALSE(late);

    // A sequence with a target dies with it; Kill(target) finds it too.
    Sequence owned = Sequence::Create();
    // The nested move animates r while the sequence names owner as its target, so killing by owner
    // has to find the sequence and not the move.
    owned.Append(MoveX(r, 0.0f, 1.0f)).AppendCallback([&] { late = true; }).SetTarget(owner);
    Sequence other = Sequence::Create();
    other.AppendInterval(1.0f).SetTarget(owner);
    world.RunFrames(2);
    // The count covers the two sequences; the move nested in the first is not counted separately.
    EXPECT_EQ(2, Tween::Kill(owner));
    world.RunFrames(10);
    EXPECT_FALSE(late);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(other.IsActive());
}

TEST(Sequences, RefusesTweensThatAlreadyPlayAndSettlesEmptySequences) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    Tween running = MoveX(r, 10.0f, 1.0f);
    world.RunFrames(1);
    Sequence seq = Sequence::Create();
    seq.Append(running);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "already plays"));
    // The refused tween leaves no trace in the timeline, so the sequence stays empty.
    EXPECT_EQ(0.0f, seq.Duration());
    EXPECT_TRUE(running.IsPlaying());  // left to play on its own

    int calls = 0;
    Sequence onlyCallback = Sequence::Create();
    // A sequence of zero length still needs one frame: in it the callback runs, completion is
    // reported and the sequence is killed, which makes two calls.
    onlyCallback.AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
    world.RunFrames(1);
    EXPECT_EQ(2, calls);
    EXPECT_FALSE(onlyCallback.IsActive());
    world.RunFrames(1);
    onlyCallback.Append(MoveX(r, 0.0f, 1.0f));  // a killed sequence takes nothing
    // The warning about the running tween was logged above, so a warning does not count as a
    // failure here.
    EXPECT_EQ(0, world.log().Failures());
}
