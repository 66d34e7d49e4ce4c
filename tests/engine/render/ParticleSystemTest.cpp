/*
 * Checks when a particle system plays, stops and holds particles, using 0.1 s frames. MakeSystem
 * builds each system with its settings in place before it can wake, and the tests then move time
 * on through the world or switch the game object on and off.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* MakeSystem(float duration, bool loop, bool playOnAwake, engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Sparks", parent);
        bool wasActive = go->activeSelf();
        // The object is off while the component is added and set up, so playOnAwake, loop and
        // duration already hold their values when it wakes. Added to an active object, the
        // component would wake with its defaults.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->duration = duration;
        ps->loop = loop;
        ps->playOnAwake = playOnAwake;
        go->SetActive(wasActive);
        return ps;
    }

    engine::testing::World world{1, 0.1f};
};

TEST_F(ParticleSystemTest, PlaysForItsDurationInGameTimeUnlessItLoops) {
    ParticleSystem* once = MakeSystem(1.0f, false, true);
    ParticleSystem* looping = MakeSystem(1.0f, true, true);
    ParticleSystem* idle = MakeSystem(1.0f, false, false);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FALSE(idle->isPlaying());

    engine::Time::timeScale = 0.5f;
    world.RunFrames(19);  // 0.95 s of game time
    EXPECT_TRUE(once->isPlaying());
    // That makes 21 frames, or 21 * 0.1 * 0.5 = 1.05 s. The single run is over, and the looping
    // one has wrapped round to 0.05 s.
    world.RunFrames(2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(once->isStopped());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.05f, 1e-3f);

    looping->Stop();
    EXPECT_FALSE(looping->isPlaying());
    once->Play();  // a finished system starts again
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.0f);
}

TEST_F(ParticleSystemTest, PlayOnAPlayingSystemDoesNotRestartIt) {
    ParticleSystem* ps = MakeSystem(1.0f, false, true);
    world.RunFrames(6);
    ps->Play();
    EXPECT_NEAR(ps->time(), 0.6f, 1e-4f);
    // 11 frames make 1.1 s, past the end. Had Play restarted the system at 0.6 s, it would be only
    // 0.5 s in and still playing.
    world.RunFrames(5);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildrenUnlessToldNot) {
    ParticleSystem* root = MakeSystem(2.0f, false, false);
    ParticleSystem* child = MakeSystem(2.0f, false, false, &root->transform());
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // The root is already playing, yet the call must still pass on to the child. The same holds
    // for the last Stop below, made on a root that has already stopped.
    root->Play();
    EXPECT_TRUE(child->isPlaying());

    root->Clear();  // particles gone, emission goes on
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(root->hasParticles());
    EXPECT_FALSE(child->hasParticles());

    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, SwitchingOffStopsAndClearsAndAnInactiveSystemDoesNotPlay) {
    ParticleSystem* ps = MakeSystem(1.0f, true, true);
    // No frame has run yet: a system that starts on waking has particles at once.
    EXPECT_TRUE(ps->hasParticles());
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->hasParticles());
    ps->Play();
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);  // playOnAwake starts it again
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
