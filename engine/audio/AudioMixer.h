#pragma once

#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

// Where audio sources send their sounds. Sources keep their own playing state (what plays,
// until when, at what volume); a mixer only turns those requests into sound. The headless
// mixer is the default; a window backend replaces it with SetCurrent.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // `source` starts `clip` from its beginning, cutting off what it played before.
    virtual void Play(const AudioSource& source, const AudioClip& clip, float volume, bool loop) = 0;
    // `source` plays `clip` once over whatever it already plays.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // Everything `source` plays ends now.
    virtual void Stop(const AudioSource& source) = 0;
    // The world was reset: no source of the old one is left.
    virtual void OnWorldReset() {}

    // The mixer in use (the headless one unless another was set).
    static AudioMixer& current();
    // Puts `mixer` in use; null goes back to the headless mixer.
    static void SetCurrent(std::unique_ptr<AudioMixer> mixer);
};

}  // namespace engine
