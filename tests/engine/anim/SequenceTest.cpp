#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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

Tween MoveX(RectTransform* r, float to, float duration) { return Tween::DOAnchorPosX(r, to, duration).SetEase(Ease::Linear); }

}  // namespace

TEST(Sequences, EventsComeInTimelineOrderEvenWithinOneLongFrame) {
    engine::testing::World world(1, 0.25f);  // each frame crosses several stops
    RectTransform* a = MakeRect("A");
    RectTransform* b = MakeRect("B");
    RectTransform* c = MakeRect("C");
    std::vector<std::string> log;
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
    EXPECT_FLOAT_EQ(0.8f, seq.Duration());
    world.RunFrames(4);
    EXPECT_EQ((std::vector<std::string>{"begin", "a start", "b start", "b done", "c start", "at 0.5", "a done", "c done",
                                        "after interval", "sequence done"}),
              log);
    EXPECT_EQ(10.0f, a->anchoredPosition.x);
    EXPECT_EQ(10.0f, b->anchoredPosition.x);
    EXPECT_EQ(10.0f, c->anchoredPosition.x);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequences, JoinStartsWhereTheTweenCallbackOrIntervalAddedLastBegins) {
    struct Case {
        const char* what;
        std::function<void(Sequence&, RectTransform*)> build;
        float joinedAt;
    };
    const Case cases[] = {
        {"after a tween", [](Sequence& s, RectTransform* r) { s.Append(MoveX(r, 1.0f, 1.0f)); }, 0.0f},
        {"after a second tween",
         [](Sequence& s, RectTransform* r) { s.Append(MoveX(r, 1.0f, 1.0f)).Append(MoveX(r, 2.0f, 0.5f)); }, 1.0f},
        {"after an interval",
         [](Sequence& s, RectTransform* r) { s.Append(MoveX(r, 1.0f, 1.0f)).AppendInterval(1.0f); }, 1.0f},
        {"after a callback",
         [](Sequence& s, RectTransform* r) { s.Append(MoveX(r, 1.0f, 1.0f)).AppendInterval(0.5f).AppendCallback([] {}); },
         1.5f},
        {"after an inserted callback",
         [](Sequence& s, RectTransform* r) { s.Append(MoveX(r, 1.0f, 1.0f)).InsertCallback(0.7f, [] {}); }, 0.7f},
        {"after a delayed tween",
         [](Sequence& s, RectTransform* r) { s.Insert(0.2f, MoveX(r, 1.0f, 1.0f).SetDelay(0.5f)); }, 0.7f},
        {"after a prepended interval",
         [](Sequence& s, RectTransform* r) { s.Append(MoveX(r, 1.0f, 1.0f)).PrependInterval(0.4f); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::World world(1, 0.1f);
        RectTransform* other = MakeRect("Other");
        RectTransform* joined = MakeRect("Joined");
        Sequence seq = Sequence::Create();
        c.build(seq, other);
        seq.Join(MoveX(joined, 10.0f, 2.0f));
        world.RunFrames(16);
        EXPECT_NEAR(5.0f * (1.6f - c.joinedAt), joined->anchoredPosition.x, 1e-3f);
    }
}

TEST(Sequences, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    engine::Transform* t = r;
    Sequence seq = Sequence::Create();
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
    EXPECT_NEAR(4.0f, restart->anchoredPosition.x, 1e-3f);  // second loop starts over
    EXPECT_NEAR(2.5f, yoyo->anchoredPosition.x, 1e-3f);    // 0.3 s into the way back
    EXPECT_EQ(1, restartCalls);
    world.RunFrames(1);
    EXPECT_EQ(0.0f, yoyo->anchoredPosition.x);  // back at its start after two loops
    EXPECT_EQ(2, yoyoCalls);                     // passed once each way
    world.RunFrames(7);
    EXPECT_EQ(10.0f, restart->anchoredPosition.x);
    EXPECT_EQ(3, restartCalls);
    EXPECT_EQ(2, steps);
}

TEST(Sequences, ACallbackThatRestartsItsSequencePlaysItFromTheStart) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    int restarts = 0, completions = 0, marks = 0;
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(r, 10.0f, 0.2f))
        .AppendCallback([&] {
            if (restarts < 3) {
                ++restarts;
                seq.Restart();
            }
        })
        .InsertCallback(0.2f, [&] { ++marks; })  // after the restarting one: skipped by a restart
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    world.RunFrames(2);
    EXPECT_EQ(1, restarts);
    EXPECT_EQ(0, marks);
    EXPECT_EQ(0.0f, r->anchoredPosition.x);  // rewound to its start
    world.RunFrames(1);
    EXPECT_EQ(0, seq.CompletedLoops());
    EXPECT_NEAR(0.1f, seq.Elapsed(), 1e-4f);
    EXPECT_NEAR(5.0f, r->anchoredPosition.x, 1e-3f);
    world.RunFrames(20);
    EXPECT_EQ(3, restarts);
    EXPECT_EQ(2, marks);  // both loops of the last play
    EXPECT_EQ(1, completions);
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
    EXPECT_EQ(2, rewinds);
    world.RunFrames(3);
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
    owned.Append(MoveX(r, 0.0f, 1.0f)).AppendCallback([&] { late = true; }).SetTarget(owner);
    Sequence other = Sequence::Create();
    other.AppendInterval(1.0f).SetTarget(owner);
    world.RunFrames(2);
    EXPECT_EQ(2, Tween::Kill(owner));
    world.RunFrames(10);
    EXPECT_FALSE(late);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(other.IsActive());
}

TEST(Sequences, ANestedTweenDiesSilentlyWithItsTargetAndTheRestPlaysOn) {
    engine::testing::World world(1, 0.1f);
    RectTransform* first = MakeRect("First");
    RectTransform* doomed = MakeRect("Doomed");
    RectTransform* last = MakeRect("Last");
    engine::Ref<RectTransform> ref(doomed);
    int doomedCalls = 0;
    bool after = false, done = false;
    auto touch = [&] {
        ++doomedCalls;
        (void)ref->anchoredPosition;  // would throw once the target is gone
    };
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(first, 10.0f, 0.3f))
        .Append(MoveX(doomed, 10.0f, 1.0f).OnUpdate(touch).OnComplete(touch).OnKill(touch))
        .AppendCallback([&] { after = true; })
        .Append(MoveX(last, 10.0f, 0.2f))
        .OnComplete([&] { done = true; });
    world.RunFrames(5);  // the doomed tween is under way
    EXPECT_GT(doomedCalls, 0);
    engine::Object::Destroy(doomed->gameObject());
    world.RunFrames(1);
    doomedCalls = 0;
    world.RunFrames(15);
    EXPECT_EQ(0, doomedCalls);
    EXPECT_TRUE(after);
    EXPECT_TRUE(done);
    EXPECT_EQ(10.0f, last->anchoredPosition.x);
    EXPECT_EQ(0, world.log().Failures());
}

TEST(Sequences, ASequenceInsideAnotherTakesNoMoreTweens) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    RectTransform* loose = MakeRect("Loose");
    Sequence inner = Sequence::Create();
    inner.Append(MoveX(r, 10.0f, 0.5f));
    Sequence outer = Sequence::Create();
    outer.Append(inner).AppendCallback([] {});
    // Growing the inner one now would leave the outer timeline with its old length;
    // nesting the outer one in it would make a loop. A refused tween plays on its own.
    inner.Append(MoveX(loose, 20.0f, 0.5f)).Append(outer);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "inside another"));
    EXPECT_FLOAT_EQ(0.5f, inner.Duration());
    EXPECT_FLOAT_EQ(0.5f, outer.Duration());
    world.RunFrames(6);
    EXPECT_EQ(10.0f, r->anchoredPosition.x);
    EXPECT_FALSE(outer.IsActive());
}

TEST(Sequences, RefusesTweensThatAlreadyPlayAndSettlesEmptySequences) {
    engine::testing::World world(1, 0.1f);
    RectTransform* r = MakeRect("R");
    Tween running = MoveX(r, 10.0f, 1.0f);
    world.RunFrames(1);
    Sequence seq = Sequence::Create();
    seq.Append(running);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "already plays"));
    EXPECT_EQ(0.0f, seq.Duration());
    EXPECT_TRUE(running.IsPlaying());  // left to play on its own

    int calls = 0;
    Sequence onlyCallback = Sequence::Create();
    onlyCallback.AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
    world.RunFrames(1);
    EXPECT_EQ(2, calls);
    EXPECT_FALSE(onlyCallback.IsActive());
    world.RunFrames(1);
    onlyCallback.Append(MoveX(r, 0.0f, 1.0f));  // a killed sequence takes nothing
    EXPECT_EQ(0, world.log().Failures());
}
