#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/math/Vector3.h"

namespace engine {

// Plays nothing. Keeps a short record of the last requests and counts them, so headless
// runs and tests can see what would have sounded.
class HeadlessAudioMixer : public AudioMixer {
public:
    enum class Kind { Play, OneShot, Stop };

    struct Request {
        Kind kind = Kind::Play;
        int sourceId = 0;                 // the source's instance id
        const AudioClip* clip = nullptr;  // null for Stop
        float volume = 0.0f;
        bool loop = false;
        Vector3 position;                 // where the source stood
        double time = 0.0;                // game time of the request
    };

    static constexpr int kKeptRequests = 256;

    void Play(const AudioSource& source, const AudioClip& clip, float volume, bool loop) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Stop(const AudioSource& source) override;
    void OnWorldReset() override { Clear(); }

    // The last kKeptRequests requests, oldest first.
    std::vector<Request> recent() const;
    // Sounds started (Play and PlayOneShot) since the last Clear.
    std::int64_t startedCount() const { return started_; }
    void Clear();

private:
    void Record(Request request);

    std::vector<Request> ring_;
    int next_ = 0;
    std::int64_t started_ = 0;
};

}  // namespace engine
