/*
 * Covers log output, fixed-rate step counting, particle and sprite effects, and the cleanup of a
 * lobby screen. Effects are coroutines: a runner component awaits one and stores the engine time
 * when it ends, while the test moves the world forward by hand. Where the stored time is still
 * negative, the wait has not finished. Log entries serve as the second result, showing which cases
 * are reported and which stay silent.
 */
#include "engine/anim/Animator.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/framework/FrameCounter.h"
#include "game/foundation/framework/Logg.h"
#include "game/foundation/framework/ParticleEffect.h"
#include "game/foundation/framework/SpriteEffect.h"
#include "game/foundation/framework/ui/LobbyUI.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::LogType;

namespace {

class LogAndEffectsTest : public ::testing::Test {
protected:
    // Time moves in steps of 0.1 s, which is why the end times below are compared with a tolerance
    // of 0.11, a little over one step.
    engine::testing::World world{1, 0.1f};
};

TEST_F(LogAndEffectsTest, LoggWritesToTheEngineLogAndColoursInUpperCaseHex) {
    Kov::Logg::Error("e");
    Kov::Logg::Warn("w");
    Kov::Logg::Info("i");
    // The alpha of 7 is dropped: the tag holds red, green and blue as two digits each, so 0, 128,
    // 255 becomes 0080FF with its leading zeros.
    Kov::Logg::Info("blue", engine::Color32(0, 128, 255, 7));
    Kov::Logg::Info("red", engine::Color32(255, 0, 0, 255));
    const auto& lines = world.log().lines();
    // Stops here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].type, LogType::Error);
    EXPECT_EQ(lines[0].text, "e");
    EXPECT_EQ(lines[1].type, LogType::Warning);
    EXPECT_EQ(lines[2].type, LogType::Log);
    EXPECT_EQ(lines[3].text, "<color=#0080FF>blue</color>");
    EXPECT_EQ(lines[4].text, "<color=#FF0000>red</color>");
}

// At a rate of 50 a step is 0.02 s. Two deltas of 0.015 add up to 0.03, which is one step with
// 0.01 kept for later calls; dropping the rest would make the counter run slow.
TEST_F(LogAndEffectsTest, AFrameCounterCountsWholeStepsAndKeepsTheRest) {
    Kov::FrameCounter counter(50);
    EXPECT_TRUE(world.log().Contains(LogType::Log, "0.02"));
    EXPECT_EQ(counter.Count(0.015f), 0);
    EXPECT_EQ(counter.Count(0.015f), 1);
    EXPECT_EQ(counter.Count(0.0099f), 0);  // about 0.01 was kept: 0.0199 is not a step yet
    EXPECT_EQ(counter.Count(0.0002f), 1);

    const struct {
        int rate;
        float delta;
        // One large delta can hold several steps: 0.1 s at 50 gives 5, and 2.5 s at 1 gives 2. The
        // 60 in 1 s case is sensitive to rounding, as 1/60 has no exact float value.
        int steps;
    } cases[] = {{50, 0.1f, 5}, {60, 1.0f, 60}, {10, 0.05f, 0}, {1, 2.5f, 2}};
    for (const auto& c : cases) {
        Kov::FrameCounter fresh(c.rate);
        EXPECT_EQ(fresh.Count(c.delta), c.steps) << c.rate << " " << c.delta;
    }
}

// A rate of zero counts nothing and logs no failure, while a negative rate is also reported as an
// error.
TEST_F(LogAndEffectsTest, AFrameCounterWithoutAPositiveRateCountsNothing) {
    Kov::FrameCounter zero(0);
    EXPECT_EQ(zero.Count(100.0f), 0);
    EXPECT_EQ(world.log().Failures(), 0);
    Kov::FrameCounter negative(-5);  // would otherwise count forever
    EXPECT_EQ(negative.Count(1.0f), 0);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "rate -5 is not a rate"));
}

// Runs an effect's sequence and notes when it ended.
class EffectRunner : public engine::Behaviour {
public:
    // Stays at -1 until the sequence has ended; engine time is not negative, so the sign tells the
    // two apart.
    float endedAt = -1.0f;
    engine::Co Run(engine::Co effect) {
        // If the awaited effect is cancelled, control does not come back here and endedAt keeps
        // its -1.
        co_await std::move(effect);
        endedAt = engine::Time::time;
    }
};

class ParticleEffectTest : public LogAndEffectsTest {
protected:
    // The object is inactive while components are added and fields set, so activation sees the
    // finished setup. playOnAwake is off, which leaves starting the particles to Play.
    Kov::ParticleEffect* MakeEffect(float playTime, bool withParticles = true, bool loop = false) {
        GameObject* go = GameObject::Create("Burst");
        go->SetActive(false);
        if (withParticles) {
            auto* ps = go->AddComponent<engine::ParticleSystem>();
            ps->duration = 1.5f;
            ps->loop = loop;
            ps->playOnAwake = false;
        }
        auto* effect = go->AddComponent<Kov::ParticleEffect>();
        effect->_playTime = playTime;
        go->SetActive(true);
        return effect;
    }

    // The runner sits on its own object, so destroying an effect does not destroy the coroutine's
    // host.
    EffectRunner* runner = GameObject::Create("Runner")->AddComponent<EffectRunner>();
};

TEST_F(ParticleEffectTest, AForcedDurationWinsOverThePlayTime) {
    Kov::ParticleEffect* effect = MakeEffect(5.0f);
    runner->StartCoroutine(runner->Run(effect->Play({4, 0, 2}, 2.0f)));
    EXPECT_EQ(effect->transform().position(), engine::Vector3(4, 0, 2));
    EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->isPlaying());
    // Three seconds lie between the forced 2 and the play time of 5, so a wait that followed the
    // play time would still be open.
    world.RunFor(3.0f);
    EXPECT_NEAR(runner->endedAt, 2.0f, 0.11f);
}

// With a play time of 0 and no forced duration, the wait lasts as long as the particles, 1.5 s. A
// looping system does not stop by itself, so HasParticleSystem answers false for it, as it does
// when there is none.
TEST_F(ParticleEffectTest, WithoutADurationItEndsWhenTheParticlesStop) {
    Kov::ParticleEffect* effect = MakeEffect(0.0f);
    runner->StartCoroutine(runner->Run(effect->Play({0, 0, 0})));
    world.RunFor(3.0f);
    EXPECT_NEAR(runner->endedAt, 1.5f, 0.11f);
    EXPECT_TRUE(effect->HasParticleSystem());
    EXPECT_FALSE(MakeEffect(0.0f, true, true)->HasParticleSystem());
    EXPECT_FALSE(MakeEffect(0.0f, false)->HasParticleSystem());
}

// The effect is destroyed at 0.5 s of its 2 s. The runner must neither resume afterwards nor cause
// a logged failure.
TEST_F(ParticleEffectTest, TheWaitIsCancelledWhenTheEffectGoesFirst) {
    Kov::ParticleEffect* effect = MakeEffect(2.0f);
    runner->StartCoroutine(runner->Run(effect->Play({0, 0, 0})));
    world.RunFor(0.5f);
    engine::Destroy(effect->gameObject());
    world.RunFor(3.0f);
    EXPECT_LT(runner->endedAt, 0.0f);
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(ParticleEffectTest, ASpriteEffectEndsWhenItsClipHasPlayedThrough) {
    GameObject* go = GameObject::Create("Spark");
    auto* animator = go->AddComponent<engine::Animator>();  // a state the library lacks lasts 1 s
    auto* sprite = go->AddComponent<Kov::SpriteEffect>();
    sprite->_animation = animator;
    runner->StartCoroutine(runner->Run(sprite->Play("Spark_Burst")));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Spark_Burst"));
    // 0.8 s is short of the 1 s clip and the further 0.4 s passes its end, so the two checks
    // enclose the moment.
    world.RunFor(0.8f);
    EXPECT_LT(runner->endedAt, 0.0f);
    world.RunFor(0.4f);
    EXPECT_GT(runner->endedAt, 0.0f);

    // Moving the animator to another state also ends the wait.
    EffectRunner* second = GameObject::Create("Runner3")->AddComponent<EffectRunner>();
    second->StartCoroutine(second->Run(sprite->Play("Spark_Burst")));
    world.RunFor(0.2f);
    // This happens 0.2 s into a 1 s clip, so an end seen now comes from the change of state and
    // not from the clip running out.
    animator->Play("Idle");
    world.RunFor(0.1f);
    EXPECT_GE(second->endedAt, 0.0f);

    auto* unwired = GameObject::Create("Bare")->AddComponent<Kov::SpriteEffect>();
    EffectRunner* other = GameObject::Create("Runner2")->AddComponent<EffectRunner>();
    other->StartCoroutine(other->Run(unwired->Play("X")));
    // No world step lies between start and check: without an animator the effect ends at once with
    // a warning, so a caller awaiting it is not left hanging.
    EXPECT_GE(other->endedAt, 0.0f);
    EXPECT_TRUE(world.log().Contains(LogType::Warning, "has no animation player"));
}

TEST_F(LogAndEffectsTest, ALobbyUiEndsItsSubscriptionsWhenDestroyed) {
    auto* ui = GameObject::Create("LobbyUI")->AddComponent<Kov::UI::LobbyUI>();
    std::vector<int> ended;
    ui->_disposables.Add([&] { ended.push_back(1); });
    // The failing entry sits in the middle: the first and third must still run, in order, and the
    // error goes to the log instead of stopping the cleanup.
    ui->_disposables.Add([&] { throw std::runtime_error("broken subscription"); });
    ui->_disposables.Add([&] { ended.push_back(3); });
    engine::Destroy(ui->gameObject());
    world.Step();
    EXPECT_EQ(ended, (std::vector<int>{1, 3}));
    EXPECT_TRUE(world.log().Contains(LogType::Exception, "broken subscription"));
}

}  // namespace
