/*
 * Drives audio sources through simulated frames and checks both what the source reports and what
 * it asked of the mixer. Clips are defined with fixed lengths, a source is built on a fresh
 * object, and the world is stepped 0.1 s at a time, so expected end points can be counted in
 * frames. The headless mixer stands at the far end and keeps a list of recent requests, oldest
 * first, which the tests read to see the kind, clip, volume and position sent. Frame counts are
 * chosen to land clear of a clip's end or carry a tolerance, since adding 0.1 repeatedly is not
 * exact in floating point.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/HeadlessAudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::HeadlessAudioMixer;

class AudioSourceTest : public ::testing::Test {
protected:
    // Switching the object on is what acts on playOnAwake, so clip and flag must both be in place
    // by then. With a clip and playOnAwake true, the returned source is already playing.
    AudioSource* MakeSource(const AudioClip* clip = nullptr, bool playOnAwake = false) {
        GameObject* go = GameObject::Create("Speaker");
        // Set before adding, as a scene builder would, by adding to an inactive object.
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->clip = clip;
        source->playOnAwake = playOnAwake;
        go->SetActive(true);
        return source;
    }

    // The cast is to a reference, so it throws std::bad_cast if another kind of mixer is current,
    // rather than giving a null to check.
    HeadlessAudioMixer& mixer() { return dynamic_cast<HeadlessAudioMixer&>(engine::AudioMixer::current()); }

    // Members are built in order of declaration, so the world exists before the clips below are
    // defined.
    engine::testing::World world{1, 0.1f};
    const AudioClip* oneSecond = AudioClip::Define("SourceTest.OneSecond", 1.0f);
    const AudioClip* halfSecond = AudioClip::Define("SourceTest.HalfSecond", 0.5f);
};

TEST_F(AudioSourceTest, ASoundLastsItsClipLengthInGameTime) {
    const struct {
        float timeScale;
        int framesPlaying;  // frames of 0.1 s real time
    } cases[] = {{1.0f, 10}, {0.5f, 20}, {2.0f, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::timeScale = c.timeScale;
        AudioSource* source = MakeSource(oneSecond);
        source->Play();
        int frames = 0;
        // The limit of 100 frames turns a sound that never ends into a failed check instead of a
        // hang. At scale 0.5 a frame adds 0.05 s of game time, so the one-second clip takes 20
        // frames.
        while (source->isPlaying() && frames < 100) {
            world.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesPlaying, 1);
    }
    engine::Time::timeScale = 0.0f;
    AudioSource* frozen = MakeSource(oneSecond);
    frozen->Play();
    // Fifty frames are 5 s of real time, five times the clip, yet at scale 0 none of it counts as
    // game time.
    world.RunFrames(50);
    EXPECT_TRUE(frozen->isPlaying());
    EXPECT_FLOAT_EQ(frozen->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndStopEndsEverything) {
    AudioSource* source = MakeSource(oneSecond);
    source->Play();
    world.RunFrames(7);
    EXPECT_NEAR(source->time(), 0.7f, 1e-4f);
    source->clip = halfSecond;
    source->Play();  // cuts off the first clip
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // 0.6 s after the restart, past the 0.5 s of the new clip.
    world.RunFrames(6);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(oneSecond);
    // One Stop has to end both the clip and the one-shot, as isPlaying stays true while either is
    // sounding.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    auto requests = mixer().recent();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().kind, HeadlessAudioMixer::Kind::Stop);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheClip) {
    AudioSource* source = MakeSource(halfSecond);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(oneSecond, 0.5f);
    EXPECT_EQ(source->clip, halfSecond);
    // At 0.6 s the 0.5 s clip is over and the 1 s one-shot still runs; five more frames reach 1.1
    // s, past both.
    world.RunFrames(6);  // the clip has ended, the one-shot has not
    EXPECT_TRUE(source->isPlaying());
    world.RunFrames(5);
    EXPECT_FALSE(source->isPlaying());

    auto requests = mixer().recent();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].kind, HeadlessAudioMixer::Kind::Play);
    EXPECT_EQ(requests.back().kind, HeadlessAudioMixer::Kind::OneShot);
    EXPECT_EQ(requests.back().clip, oneSecond);
    // The source's volume and the one-shot's own scale are multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(requests.back().volume, 0.25f);
    EXPECT_EQ(mixer().startedCount(), 2);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    AudioSource* source = MakeSource(halfSecond);
    source->loop = true;
    source->Play();
    world.RunFrames(32);
    EXPECT_TRUE(source->isPlaying());
    // 32 frames are 3.2 s, which is six full rounds of 0.5 s and 0.2 s into the seventh.
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingTheSourceOffEndsItsSoundAndOnStartsItWithPlayOnAwake) {
    AudioSource* source = MakeSource(oneSecond, true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    source->Play();  // refused while off
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "Can not play a disabled audio source"));

    // No Play call is needed here: playOnAwake is still set, so it takes effect each time the
    // object is switched on, not just the first time.
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());

    AudioSource* silent = MakeSource(nullptr, true);
    EXPECT_FALSE(silent->isPlaying());
    silent->Play();  // no clip: nothing
    EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, VolumeStaysBetweenZeroAndOneAndThePositionFollowsTheObject) {
    AudioSource* source = MakeSource(oneSecond);
    const struct {
        float in, out;
    } cases[] = {{0.3f, 0.3f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // NaN needs its own case because every ordered comparison with it is false, so a plain clamp
    // can let it through; it has to come out as 0.
    for (const auto& c : cases) {
        source->SetVolume(c.in);
        EXPECT_FLOAT_EQ(source->volume(), c.out) << c.in;
    }
    // Volume and position are set before Play because the checks read the values carried by the
    // request itself.
    source->SetVolume(0.6f);
    source->transform().SetPosition({3.0f, 1.0f, -2.0f});
    source->Play();
    auto last = mixer().recent().back();
    EXPECT_FLOAT_EQ(last.volume, 0.6f);
    EXPECT_FLOAT_EQ(last.position.x, 3.0f);
    EXPECT_FLOAT_EQ(last.position.z, -2.0f);
    EXPECT_EQ(last.sourceId, source->GetInstanceID());
}

TEST_F(AudioSourceTest, TheHeadlessMixerKeepsOnlyItsLastRequests) {
    AudioSource* source = MakeSource(halfSecond);
    // Clips alternate so that the ends of the kept list show which requests were dropped: the
    // first ten, i = 0 to 9, must be gone. The clip expected at the back relies on kKeptRequests
    // being even, since the last i is kKeptRequests + 9.
    for (int i = 0; i < HeadlessAudioMixer::kKeptRequests + 10; ++i) {
        source->PlayOneShot(i % 2 ? halfSecond : oneSecond);
    }
    auto requests = mixer().recent();
    ASSERT_EQ(static_cast<int>(requests.size()), HeadlessAudioMixer::kKeptRequests);
    EXPECT_EQ(mixer().startedCount(), HeadlessAudioMixer::kKeptRequests + 10);
    EXPECT_EQ(requests.back().clip, halfSecond);  // the last one, i odd
    EXPECT_EQ(requests.front().clip, oneSecond);  // request 10, i even
}

}  // namespace
