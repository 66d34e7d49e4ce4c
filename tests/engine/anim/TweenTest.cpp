/*
 * Drives single tweens through a simulated world in 0.1 s frames and checks the animated values,
 * callback counts and handle states after a known number of frames. A tween reads its start value
 * when play begins, is stepped between Update and LateUpdate, and is killed on completion unless
 * SetAutoKill(false) keeps it. Much of the file is about lifetime: targets destroyed mid-play,
 * kills and restarts made from callbacks, pooled punches and a world reset. Callbacks capture
 * locals by reference, so those locals must outlive the tweens that use them. Where an end value
 * must be hit precisely the tests use EXPECT_EQ, and EXPECT_NEAR for values on the way.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/World.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::RectTransform;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

// Frames of 0.1 s keep the expected values round.
constexpr float kFrame = 0.1f;

RectTransform* MakeRect(const char* name = "Rect") { return GameObject::Create(name)->AddComponent<RectTransform>(); }

// GoogleTest constructs a new fixture for each TEST_F, so every test gets its own world and starts
// with no frames run.
class Tweens : public ::testing::Test {
protected:
    engine::testing::World world{1, kFrame};
};

// Records in Update and LateUpdate what the tween has done to a rect.
class FrameProbe : public engine::Behaviour {
public:
    // Has to be assigned before the first frame, since both hooks dereference it without a check.
    engine::Ref<RectTransform> rect;
    std::vector<float> inUpdate, inLateUpdate;

protected:
    void Update() override { inUpdate.push_back(rect->anchoredPosition.x); }
    void LateUpdate() override { inLateUpdate.push_back(rect->anchoredPosition.x); }
};

}  // namespace

TEST_F(Tweens, MoveFollowsItsEaseOnGameTimeAndCompletesOnce) {
    RectTransform* rect = MakeRect();
    int completions = 0;
    Tween t = Tween::DOAnchorPos(rect, {100.0f, -50.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(t.IsActive());
    world.RunFrames(5);
    EXPECT_NEAR(50.0f, rect->anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(-25.0f, rect->anchoredPosition.y, 1e-3f);
    world.RunFrames(5);
    // Exact equality: the last step must write the end value itself, not a sum of rounded steps.
    EXPECT_EQ(Vector2(100.0f, -50.0f), rect->anchoredPosition);
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(t.IsActive());
    // The extra frames prove that a finished tween reports completion once and is not stepped
    // again.
    world.RunFrames(3);
    EXPECT_EQ(1, completions);

    // The ease shapes the path: OutCubic is at 87.5 % at half time.
    rect->anchoredPosition = {0.0f, 0.0f};
    Tween::DOAnchorPosX(rect, 200.0f, 1.0f).SetEase(Ease::OutCubic);
    world.RunFrames(5);
    // OutCubic at t = 0.5 is 1 - 0.5^3 = 0.875, and 0.875 * 200 = 175.
    EXPECT_NEAR(175.0f, rect->anchoredPosition.x, 1e-3f);
    EXPECT_EQ(0.0f, rect->anchoredPosition.y);  // x only
}

TEST_F(Tweens, TimeScaleZeroStopsGameTimeTweensButNotRealTimeOnes) {
    RectTransform* game = MakeRect("Game");
    RectTransform* real = MakeRect("Real");
    Tween::DOAnchorPosX(game, 100.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DOAnchorPosX(real, 100.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    world.RunFrames(2);
    engine::Time::timeScale = 0.0f;
    world.RunFrames(5);
    // The game-time move stands where the first two frames left it, while the real-time one has
    // run through all seven.
    EXPECT_NEAR(20.0f, game->anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(70.0f, real->anchoredPosition.x, 1e-3f);
    engine::Time::timeScale = 0.5f;
    // Half speed turns each 0.1 s frame into 0.05 s for the game-time tween, taking it from 20 to
    // 40. The real-time tween is past its 1 s by now and holds its end value.
    world.RunFrames(4);  // 0.2 s of game time
    EXPECT_NEAR(40.0f, game->anchoredPosition.x, 1e-3f);
    EXPECT_EQ(100.0f, real->anchoredPosition.x);
}

TEST_F(Tweens, WorldAndLocalMovesAndScales) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    GameObject* other = GameObject::Create("Other", &parent->transform());
    // The target is in world space. With the parent at x = 10 and scaled by 2, the child must end
    // at local (5, 2, 0), so the tween has to convert through the parent. The scale tween on the
    // same child runs alongside and must not disturb the position.
    Tween::DOMove(&child->transform(), {20.0f, 4.0f, 0.0f}, 0.5f);
    Tween::DOLocalMove(&other->transform(), {0.0f, 0.0f, 3.0f}, 0.5f);
    Tween::DOScale(&child->transform(), Vector3(1.0f, 3.0f, 1.0f), 0.5f);
    world.RunFrames(5);
    EXPECT_NEAR(0.0f, Vector3::Distance({20.0f, 4.0f, 0.0f}, child->transform().position()), 1e-4f);
    EXPECT_EQ(Vector3(1.0f, 3.0f, 1.0f), child->transform().localScale());
    EXPECT_EQ(Vector3(0.0f, 0.0f, 3.0f), other->transform().localPosition());
    // Local z = 3 times the parent's scale of 2 gives world z = 6, and the parent's position
    // supplies x = 10.
    EXPECT_NEAR(0.0f, Vector3::Distance({10.0f, 0.0f, 6.0f}, other->transform().position()), 1e-4f);
}

TEST_F(Tweens, FadesTouchOnlyAlphaAndFillReachesItsEnd) {
    GameObject* go = GameObject::Create("Ui");
    auto* image = go->AddComponent<engine::Image>();
    auto* text = go->AddComponent<engine::Text>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    text->color = {1.0f, 0.5f, 0.0f, 0.0f};
    group->alpha = 0.0f;
    image->fillAmount = 0.0f;
    Tween::DOFade(image, 0.0f, 0.4f).SetEase(Ease::Linear);
    Tween::DOFade(text, 1.0f, 0.4f).SetEase(Ease::Linear);
    Tween::DOFade(group, 1.0f, 0.4f).SetEase(Ease::Linear);
    // A second tween on the same image: the fade writes color.a and this one writes fillAmount, so
    // the two must not cancel or overwrite each other.
    Tween::DOFillAmount(image, 0.75f, 0.4f).SetEase(Ease::Linear);
    world.RunFrames(2);
    EXPECT_NEAR(0.5f, image->color.a, 1e-5f);
    EXPECT_NEAR(0.5f, text->color.a, 1e-5f);
    EXPECT_NEAR(0.5f, group->alpha, 1e-5f);
    EXPECT_NEAR(0.375f, image->fillAmount, 1e-5f);
    world.RunFrames(2);
    // Comparing the whole colour shows that red, green and blue survived the fade unchanged.
    EXPECT_EQ(engine::Color(0.2f, 0.4f, 0.6f, 0.0f), image->color);
    EXPECT_EQ(engine::Color(1.0f, 0.5f, 0.0f, 1.0f), text->color);
    EXPECT_EQ(1.0f, group->alpha);
    EXPECT_EQ(0.75f, image->fillAmount);
}

TEST_F(Tweens, DelayHoldsTheStartAndStartValuesAreReadWhenPlayBegins) {
    RectTransform* rect = MakeRect();
    int starts = 0;
    // Timeline in frames: 1 and 2 wait, 3 uses up the delay and starts at progress 0, and 4 to 8
    // cover the 0.5 s of movement.
    Tween::DOAnchorPosX(rect, 100.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.3f).OnStart([&] { ++starts; });
    world.RunFrames(2);
    EXPECT_EQ(0, starts);
    rect->anchoredPosition.x = 50.0f;  // moved while the tween waits
    world.RunFrames(1);                // the delay is over: play begins, from 50
    EXPECT_EQ(1, starts);
    EXPECT_EQ(50.0f, rect->anchoredPosition.x);
    world.RunFrames(1);
    // One frame is a fifth of the duration, so x is 50 + (100 - 50) / 5 = 60. A start value
    // captured at creation would give 20.
    EXPECT_NEAR(60.0f, rect->anchoredPosition.x, 1e-3f);
    world.RunFrames(4);
    EXPECT_EQ(100.0f, rect->anchoredPosition.x);
    EXPECT_EQ(1, starts);
}

TEST_F(Tweens, LoopsRestartYoyoAndIncremental) {
    RectTransform* restart = MakeRect("Restart");
    RectTransform* yoyo = MakeRect("Yoyo");
    RectTransform* incremental = MakeRect("Incremental");
    int steps = 0, completions = 0;
    Tween::DOAnchorPosX(restart, 10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Tween::DOAnchorPosX(yoyo, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    Tween::DOAnchorPosX(incremental, 10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);

    world.RunFrames(7);  // 0.2 s into the second loop
    // All three are 0.2 s into loop two, which is 4 units of travel: Restart counts from 0 and
    // gives 4, Yoyo comes back from 10 and gives 6, Incremental builds on the first loop's end and
    // gives 14.
    EXPECT_NEAR(4.0f, restart->anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(6.0f, yoyo->anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(14.0f, incremental->anchoredPosition.x, 1e-3f);
    EXPECT_EQ(1, steps);

    world.RunFrames(3);
    EXPECT_EQ(10.0f, restart->anchoredPosition.x);
    EXPECT_EQ(0.0f, yoyo->anchoredPosition.x);  // back where it started
    EXPECT_EQ(1, steps);                        // the last loop's end is the completion
    EXPECT_EQ(1, completions);
    world.RunFrames(5);
    // Three incremental loops of 10 add up, so the final value is 30 and not the end value passed
    // in.
    EXPECT_EQ(30.0f, incremental->anchoredPosition.x);
}

TEST_F(Tweens, InfiniteLoopsNeverComplete) {
    RectTransform* rect = MakeRect();
    int steps = 0;
    bool completed = false;
    Tween t = Tween::DOAnchorPosX(rect, 10.0f, 0.2f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { completed = true; });
    world.RunFrames(20);
    // 20 frames make 2 s, or ten loops of 0.2 s. Each loop end is reported as a step, as there is
    // no last loop to turn into a completion.
    EXPECT_EQ(10, steps);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
    // An endless tween has no total length and reports -1 instead, so code that adds up durations
    // must check for it.
    EXPECT_EQ(-1.0f, t.Duration());
}

TEST_F(Tweens, KillWithAndWithoutCompleting) {
    RectTransform* a = MakeRect("A");
    RectTransform* b = MakeRect("B");
    std::vector<std::string> calls;
    Tween ta = Tween::DOAnchorPosX(a, 100.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { calls.push_back("a complete"); })
                   .OnKill([&] { calls.push_back("a kill"); });
    Tween tb = Tween::DOAnchorPosX(b, 100.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { calls.push_back("b complete"); })
                   .OnKill([&] { calls.push_back("b kill"); });
    world.RunFrames(3);
    ta.Kill();
    // Kill(true) first jumps to the end value and reports completion, then reports the kill. The
    // plain Kill above leaves the value at 30 and reports just the kill.
    tb.Kill(true);
    EXPECT_EQ((std::vector<std::string>{"a kill", "b complete", "b kill"}), calls);
    EXPECT_NEAR(30.0f, a->anchoredPosition.x, 1e-3f);
    EXPECT_EQ(100.0f, b->anchoredPosition.x);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    world.RunFrames(10);
    EXPECT_NEAR(30.0f, a->anchoredPosition.x, 1e-3f);
    EXPECT_EQ(3u, calls.size());
    // A killed handle ignores everything.
    ta.Restart();
    // Setters on a dead handle still return something that can be chained, so the Play call has to
    // be as harmless as the setter.
    ta.SetEase(Ease::InQuad).Play();
    world.RunFrames(2);
    EXPECT_NEAR(30.0f, a->anchoredPosition.x, 1e-3f);
}

TEST_F(Tweens, KillByTargetStopsEveryTweenOfThatTargetOnly) {
    RectTransform* rect = MakeRect("Target");
    RectTransform* bystander = MakeRect("Bystander");
    Tween move = Tween::DOAnchorPosX(rect, 100.0f, 1.0f);
    Tween scale = Tween::DOScale(rect, 2.0f, 1.0f);
    Tween other = Tween::DOAnchorPosX(bystander, 100.0f, 1.0f);
    world.RunFrames(2);
    EXPECT_TRUE(Tween::IsTweening(rect));
    // The return value is the number of tweens killed: the move and the scale both belong to rect,
    // the bystander's move does not.
    EXPECT_EQ(2, Tween::Kill(rect));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_FALSE(Tween::IsTweening(rect));
    float x = rect->anchoredPosition.x;
    world.RunFrames(3);
    EXPECT_EQ(x, rect->anchoredPosition.x);

    // Killing with completion leaves the target at the end values.
    Tween::DOScale(rect, 3.0f, 1.0f);
    world.RunFrames(1);
    EXPECT_EQ(1, Tween::Kill(rect, true));
    EXPECT_EQ(Vector3(3.0f, 3.0f, 3.0f), rect->localScale());
    // A null target matches nothing and gives 0; it does not act as a wildcard for all tweens.
    EXPECT_EQ(0, Tween::Kill(nullptr));
}

TEST_F(Tweens, TweenDiesSilentlyWithItsTarget) {
    RectTransform* rect = MakeRect();
    engine::Ref<RectTransform> ref(rect);
    int updates = 0, completions = 0, kills = 0;
    Tween t = Tween::DOAnchorPosX(rect, 100.0f, 1.0f)
                  .OnUpdate([&] {
                      ++updates;
                      (void)ref->anchoredPosition;  // would throw once the target is gone
                  })
                  .OnComplete([&] { ++completions; })
                  .OnKill([&] { ++kills; });
    world.RunFrames(2);
    // Destruction is deferred, so the tween still takes its step in the coming frame. For that
    // reason the update count is read after that frame and not here.
    engine::Object::Destroy(rect->gameObject());
    world.RunFrames(1);  // destroyed at the end of this frame
    int seen = updates;
    world.RunFrames(12);
    EXPECT_EQ(seen, updates);
    EXPECT_EQ(0, completions);
    // The loss of the target ends the tween without OnKill, because a kill callback may well use
    // the object that has gone.
    EXPECT_EQ(0, kills);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(0, Tween::TotalActiveTweens());
    EXPECT_EQ(0, world.log().Failures());
}

// Between the end of the frame that destroys the target and the next tween update, a
// handle still points at the tween: controlling it must not run callbacks on the gone object.
TEST_F(Tweens, HandleCallsOnATweenWhoseTargetIsGoneDoNothing) {
    RectTransform* rect = MakeRect();
    engine::Ref<RectTransform> ref(rect);
    int calls = 0;
    auto touch = [&] {
        ++calls;
        (void)ref->anchoredPosition;  // would throw once the target is gone
    };
    Tween kept = Tween::DOAnchorPosX(rect, 100.0f, 1.0f)
                     .SetAutoKill(false)
                     .OnComplete(touch)
                     .OnKill(touch)
                     .OnRewind(touch)
                     .OnUpdate(touch);
    world.RunFrames(2);
    engine::Object::Destroy(rect->gameObject());
    world.RunFrames(1);  // destroyed at the end of this frame
    // Clears the updates counted while the target still existed, so that any later call must come
    // from the handle calls below.
    calls = 0;
    // Each of these would normally run one or more of the callbacks set above; a dead target has
    // to suppress them all, including the completion and kill reports of Kill(true).
    kept.Complete();
    kept.Rewind();
    kept.Restart();
    kept.Kill(true);
    EXPECT_EQ(0, calls);
    EXPECT_FALSE(kept.IsActive());
    world.RunFrames(2);
    EXPECT_EQ(0, calls);
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(Tweens, PunchSwingsBothWaysAndReturnsExactlyToTheStart) {
    GameObject* go = GameObject::Create("Icon");
    go->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    float highest = 1.0f, lowest = 1.0f;
    bool changed = false;
    // OnUpdate samples the scale after each step, since the swing passes between frames and the
    // final value alone would reveal nothing of it.
    Tween::DOPunchScale(&go->transform(), {0.4f, 0.4f, 0.4f}, 0.5f, 10, 1.0f).OnUpdate([&] {
        float s = go->transform().localScale().x;
        highest = std::max(highest, s);
        lowest = std::min(lowest, s);
        changed = true;
    });
    world.RunFrames(5);
    EXPECT_TRUE(changed);
    EXPECT_GT(highest, 1.2f);
    EXPECT_LT(lowest, 0.95f);  // elasticity 1 swings back past the start
    // The punch vector is the limit of the swing: 1.0 + 0.4 = 1.4, plus a small allowance for
    // rounding.
    EXPECT_LE(highest, 1.4f + 1e-4f);
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f), go->transform().localScale());

    // Elasticity 0 never swings below the start; the punch is relative to the start value.
    go->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // Reset to the new start value, because the first punch left lowest below 0.95 and the check
    // below would fail on that old reading.
    lowest = 2.0f;
    Tween::DOPunchScale(&go->transform(), {0.5f, 0.5f, 0.5f}, 1.0f, 6, 0.0f).SetUpdate(true).OnUpdate([&] {
        lowest = std::min(lowest, go->transform().localScale().x);
    });
    world.RunFrames(10);
    EXPECT_GE(lowest, 2.0f - 1e-5f);
    EXPECT_EQ(Vector3(2.0f, 2.0f, 2.0f), go->transform().localScale());
}

namespace {

// The core behind a handle, to tell a reused pooled punch from a new one.
struct CoreOf : Tween {
    // A protected member may be named through the derived class, and the resulting member pointer
    // belongs to the class that declares it, so it can be applied to any Tween. The result is a
    // bare address meant for comparing; holding it does not count as keeping a handle.
    static const void* Of(const Tween& t) { return (t.*(&CoreOf::core_)).get(); }
};

}  // namespace

// Finished punches are reused, but only once nothing can reach them: a handle kept to an
// old punch keeps its own state and never reaches a punch made later.
TEST_F(Tweens, APooledPunchIsNeverReachedThroughAnOldHandle) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int oldCompletions = 0;
    Tween old = Tween::DOPunchScale(&a->transform(), {0.4f, 0.4f, 0.4f}, 0.2f)
                    .SetLoops(2)
                    .SetUpdate(true)
                    .OnComplete([&] { ++oldCompletions; });
    // Two loops of 0.2 s finish after four frames; the other two leave time for the finished punch
    // to be put aside.
    world.RunFrames(6);
    ASSERT_TRUE(old.IsComplete());
    ASSERT_FALSE(old.IsActive());

    Tween fresh = Tween::DOPunchScale(&b->transform(), {0.5f, 0.5f, 0.5f}, 0.4f);
    // The old handle is still held, so its core is not free and the new punch must get another
    // one. Sharing it would let the three calls below act on the new punch.
    EXPECT_NE(CoreOf::Of(old), CoreOf::Of(fresh));
    old.Restart();
    old.Pause();
    old.Kill(true);
    EXPECT_TRUE(old.IsComplete());
    // The handle goes on reporting the finished state of its own punch, even after Restart and
    // Kill(true) were called on it.
    EXPECT_EQ(2, old.CompletedLoops());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(0, fresh.CompletedLoops());
    EXPECT_FLOAT_EQ(0.4f, fresh.Duration());
    world.RunFrames(2);
    // Half of the 0.4 s has passed, so the scale must be away from 1. This shows that the calls on
    // the old handle did not stop the new punch.
    EXPECT_NE(Vector3(1.0f, 1.0f, 1.0f), b->transform().localScale());
    world.RunFrames(3);
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f), b->transform().localScale());
    EXPECT_EQ(1, oldCompletions);

    // Once its last handle is gone a finished punch is made anew for the next one, with
    // every setting, callback and state back to its default.
    const void* oldCore = CoreOf::Of(old);
    old = Tween();
    const void* freshCore = CoreOf::Of(fresh);
    fresh = Tween();
    Tween reused = Tween::DOPunchScale(&a->transform(), {0.2f, 0.2f, 0.2f}, 0.3f);
    const void* reusedCore = CoreOf::Of(reused);
    // Both cores are free by now. The test accepts either, so the order in which the pool hands
    // them out is not part of the contract.
    EXPECT_TRUE(reusedCore == oldCore || reusedCore == freshCore);
    EXPECT_TRUE(reused.IsPlaying());
    EXPECT_FALSE(reused.IsComplete());
    EXPECT_EQ(0, reused.CompletedLoops());
    EXPECT_FLOAT_EQ(0.3f, reused.Duration());
    EXPECT_FLOAT_EQ(0.0f, reused.Elapsed());
    // The first punch ran with SetUpdate(true). If that setting survived reuse, this punch would
    // move while the time scale is zero.
    engine::Time::timeScale = 0.0f;  // game time, not the old punch's real time
    world.RunFrames(2);
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f), a->transform().localScale());
    engine::Time::timeScale = 1.0f;
    world.RunFrames(1);
    EXPECT_NE(Vector3(1.0f, 1.0f, 1.0f), a->transform().localScale());
    world.RunFrames(3);
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f), a->transform().localScale());
    // Still 1 after the reused punch has finished, so the earlier OnComplete was cleared along
    // with the other state.
    EXPECT_EQ(1, oldCompletions);
    EXPECT_EQ(0, world.log().Failures());
}

// Kills made by callbacks while the frame walks the tweens: a tween killed before its
// turn takes no step, a tween made during the walk waits for the next frame, and a
// tween that kills its own target stops where it is.
TEST_F(Tweens, KillsDuringTheFrameWalk) {
    RectTransform* first = MakeRect("First");
    RectTransform* second = MakeRect("Second");
    RectTransform* late = MakeRect("Late");
    int secondKills = 0, firstKills = 0;
    bool made = false;
    Tween::DOAnchorPosX(first, 100.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnKill([&] { ++firstKills; })
        .OnUpdate([&] {
            // After frame 1 the value is 10 and nothing happens; after frame 2 it is 20 and the
            // kills run once, in the middle of the walk.
            if (first->anchoredPosition.x < 15.0f) return;
            EXPECT_EQ(1, Tween::Kill(second));
            EXPECT_EQ(1, Tween::Kill(first));  // itself, from its own callback
            Tween::DOAnchorPosX(late, 100.0f, 1.0f).SetEase(Ease::Linear);
            made = true;
        });
    // Created after the first tween and stepped after it, which is what lets the first one kill it
    // before its turn in frame 2.
    Tween secondTween = Tween::DOAnchorPosX(second, 100.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { ++secondKills; });
    world.RunFrames(1);
    EXPECT_NEAR(10.0f, second->anchoredPosition.x, 1e-3f);
    world.RunFrames(1);  // the first reaches 20 and kills both
    ASSERT_TRUE(made);
    EXPECT_NEAR(20.0f, first->anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(10.0f, second->anchoredPosition.x, 1e-3f);  // killed before its turn
    EXPECT_EQ(0.0f, late->anchoredPosition.x);             // made during the walk
    EXPECT_EQ(1, firstKills);
    EXPECT_EQ(1, secondKills);
    EXPECT_FALSE(secondTween.IsActive());
    world.RunFrames(2);
    EXPECT_NEAR(20.0f, first->anchoredPosition.x, 1e-3f);
    EXPECT_NEAR(10.0f, second->anchoredPosition.x, 1e-3f);
    // Two full frames of movement, 2 * 10, counted from the frame after the one that created it.
    EXPECT_NEAR(20.0f, late->anchoredPosition.x, 1e-3f);
    EXPECT_EQ(1, Tween::TotalActiveTweens());

    // Killing everything from a kill callback: the outer walk finds the rest dead.
    int kills = 0;
    Tween::DOAnchorPosX(first, 0.0f, 1.0f).OnKill([&] {
        ++kills;
        Tween::KillAll();
    });
    Tween::DOAnchorPosX(second, 0.0f, 1.0f).OnKill([&] { ++kills; });
    // The nested KillAll takes the last tween, so the outer call counts just the two it killed
    // itself. Counting the last one again would give 3.
    EXPECT_EQ(2, Tween::KillAll());  // the late one, then the first (whose callback kills the last)
    EXPECT_EQ(2, kills);
    EXPECT_EQ(0, Tween::TotalActiveTweens());
    world.RunFrames(1);
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(Tweens, JumpArcsOverItsPathAndLandsOnTheEnd) {
    GameObject* go = GameObject::Create("Unit");
    go->transform().SetPosition({0.0f, 0.0f, 0.0f});
    std::vector<Vector3> path;
    Tween::DOJump(&go->transform(), {4.0f, 0.0f, 2.0f}, 2.0f, 2, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { path.push_back(go->transform().position()); });
    world.RunFrames(10);
    // One sample per frame, so path[i] holds the position at t = (i + 1) / 10.
    ASSERT_EQ(10u, path.size());
    // Frame 2 (t 0.2) rises; frames 3 and 8 (t 0.25 / 0.75 lie between) peak near 2;
    // t 0.5 is the landing between the jumps.
    EXPECT_NEAR(0.8f, path[1].x, 1e-4f);
    EXPECT_NEAR(0.4f, path[1].z, 1e-4f);
    // With two jumps in 1 s, t = 0.2 is 0.4 of the way through the first arc, close to its peak.
    EXPECT_GT(path[1].y, 1.5f);
    EXPECT_NEAR(0.0f, path[4].y, 1e-4f);
    EXPECT_GT(path[6].y, 1.5f);
    EXPECT_LE(std::max(path[1].y, path[2].y), 2.0f + 1e-4f);
    // The landing is compared exactly: no remainder of the arc may stay in y.
    EXPECT_EQ(Vector3(4.0f, 0.0f, 2.0f), go->transform().position());
}

TEST_F(Tweens, CallbackFailuresAreLoggedAndTheTweenGoesOn) {
    RectTransform* rect = MakeRect();
    RectTransform* other = MakeRect("Other");
    bool completed = false;
    Tween::DOAnchorPosX(rect, 10.0f, 0.3f)
        .OnUpdate([] { throw std::runtime_error("update failed"); })
        .OnComplete([&] { completed = true; });
    Tween::DOAnchorPosX(other, 10.0f, 0.3f).OnStart([] { throw std::runtime_error("start failed"); });
    world.RunFrames(3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(10.0f, rect->anchoredPosition.x);
    EXPECT_EQ(10.0f, other->anchoredPosition.x);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Exception, "update failed"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Exception, "start failed"));
}

TEST_F(Tweens, RunAfterUpdateSequencesAndBeforeLateUpdate) {
    RectTransform* rect = MakeRect();
    auto* probe = rect->gameObject()->AddComponent<FrameProbe>();
    // Set before the first frame, as the probe reads it from its first Update on.
    probe->rect = rect;
    Tween::DOAnchorPosX(rect, 10.0f, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2);
    ASSERT_EQ(2u, probe->inLateUpdate.size());
    EXPECT_EQ(0.0f, probe->inUpdate[0]);
    EXPECT_NEAR(1.0f, probe->inLateUpdate[0], 1e-4f);
    // Update in frame 2 still sees the value of frame 1, which shows that the step comes after
    // Update. LateUpdate in the same frame already sees the new one.
    EXPECT_NEAR(1.0f, probe->inUpdate[1], 1e-4f);
    EXPECT_NEAR(2.0f, probe->inLateUpdate[1], 1e-4f);
}

TEST_F(Tweens, KeptTweenRewindsAndRestarts) {
    RectTransform* rect = MakeRect();
    int rewinds = 0, completions = 0;
    Tween t = Tween::DOAnchorPosX(rect, 10.0f, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnRewind([&] { ++rewinds; })
                  .OnComplete([&] { ++completions; });
    // One frame more than the 0.5 s needs, to show that a kept tween stays active and complete
    // instead of being removed.
    world.RunFrames(6);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Rewind();
    EXPECT_EQ(0.0f, rect->anchoredPosition.x);
    EXPECT_EQ(1, rewinds);
    world.RunFrames(2);
    EXPECT_EQ(0.0f, rect->anchoredPosition.x);  // rewound tweens wait
    t.Restart();
    world.RunFrames(2);
    EXPECT_NEAR(4.0f, rect->anchoredPosition.x, 1e-3f);
    // Restart goes through a rewind and reports it, although Rewind had already taken the tween to
    // its start.
    EXPECT_EQ(2, rewinds);
    world.RunFrames(3);
    EXPECT_EQ(2, completions);
    // With auto-kill off nothing else ends this tween, so its owner has to kill it.
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

// A tween restarted from its own callbacks starts over in the next frame: the frame that
// restarted it neither plays on over the restart nor loops on it.
TEST_F(Tweens, RestartOrCompleteFromItsOwnCallbacks) {
    RectTransform* rect = MakeRect();
    int restarts = 0, completions = 0;
    // Loops of 0.05 s: each 0.1 s frame ends one; every end restarts it, five times.
    Tween looping;
    // The handle is declared before it is assigned so that the callback can capture it by
    // reference; when the callback runs, it refers to the finished tween.
    looping = Tween::DOAnchorPosX(rect, 10.0f, 0.05f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] {
        if (restarts < 5) {
            ++restarts;
            looping.Restart();
        }
    });
    looping.OnComplete([&] { ++completions; });
    world.RunFrames(1);
    EXPECT_EQ(1, restarts);
    EXPECT_EQ(0, looping.CompletedLoops());
    // The frame had 0.05 s left after the loop end that restarted the tween. That remainder is
    // dropped, so elapsed time is 0.
    EXPECT_EQ(0.0f, looping.Elapsed());
    world.RunFrames(4);
    EXPECT_EQ(5, restarts);
    // With the restarts used up, the three loops need 0.15 s, so two of these frames finish them
    // and the third shows that completion is not repeated.
    world.RunFrames(3);
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(looping.IsActive());

    // Restarted by OnComplete, an auto-killed tween is not killed but plays once more.
    RectTransform* other = MakeRect("Other");
    int ends = 0;
    Tween again;
    again = Tween::DOAnchorPosX(other, 10.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        // The guard lets the first completion restart the tween and the second one end it; without
        // it the tween would go on restarting.
        if (++ends == 1) again.Restart();
    });
    world.RunFrames(3);
    EXPECT_EQ(1, ends);
    EXPECT_TRUE(again.IsActive());
    // The end came in frame 2 and the restart took effect in frame 3, which covers half of the 0.2
    // s.
    EXPECT_NEAR(5.0f, other->anchoredPosition.x, 1e-3f);
    world.RunFrames(2);
    EXPECT_EQ(2, ends);
    EXPECT_FALSE(again.IsActive());

    // Completed from its own OnUpdate, a kept tween completes once.
    RectTransform* third = MakeRect("Third");
    int done = 0;
    Tween kept;
    // Complete is called from inside the tween's own step. The step must notice that on its
    // return, or it would write an older value over the end or report completion twice.
    kept = Tween::DOAnchorPosX(third, 10.0f, 1.0f).SetAutoKill(false).OnUpdate([&] { kept.Complete(); }).OnComplete([&] {
        ++done;
    });
    world.RunFrames(3);
    EXPECT_EQ(1, done);
    EXPECT_EQ(10.0f, third->anchoredPosition.x);
}

TEST_F(Tweens, PauseRelativeAndGenericValues) {
    RectTransform* rect = MakeRect();
    rect->anchoredPosition = {5.0f, 5.0f};
    Tween t = Tween::DOAnchorPos(rect, {10.0f, 0.0f}, 0.4f).SetEase(Ease::Linear).SetRelative();
    world.RunFrames(1);
    t.Pause();
    world.RunFrames(3);
    // One frame of four moves x by a quarter of the relative 10, from 5 to 7.5. The three paused
    // frames add nothing.
    EXPECT_NEAR(7.5f, rect->anchoredPosition.x, 1e-4f);
    t.Play();
    world.RunFrames(3);
    // SetRelative adds the given value to the start: (5, 5) + (10, 0) = (15, 5).
    EXPECT_EQ(Vector2(15.0f, 5.0f), rect->anchoredPosition);

    float value = 1.0f;
    // A generic tween has no target object whose loss could end it. The getter supplies the start
    // of 1 and the setter receives each value, 2 at half time and 3 at the end.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.2f).SetEase(Ease::Linear);
    world.RunFrames(1);
    EXPECT_NEAR(2.0f, value, 1e-5f);
    world.RunFrames(1);
    EXPECT_EQ(3.0f, value);
}

TEST_F(Tweens, MissingTargetGivesAnInactiveHandle) {
    // The chained setters run on a handle without a live tween and must accept the call, so
    // callers need no null check before configuring.
    Tween t = Tween::DOAnchorPos(nullptr, {1.0f, 1.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    t.Kill();
    world.RunFrames(2);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "missing target"));
    // A missing target is reported as a warning, which leaves the failure count at 0.
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(Tweens, WorldResetDropsEveryTween) {
    RectTransform* rect = MakeRect();
    bool called = false;
    Tween t = Tween::DOAnchorPosX(rect, 10.0f, 1.0f).OnKill([&] { called = true; });
    world.RunFrames(1);
    engine::Loop::Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(0, Tween::TotalActiveTweens());
    // A reset discards tweens without reporting a kill, unlike Kill and KillAll, so cleanup that
    // must happen on reset can't rely on OnKill.
    EXPECT_FALSE(called);
    world.RunFrames(2);
}
