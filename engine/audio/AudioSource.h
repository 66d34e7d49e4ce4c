#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// Plays clips at its object's position through the current mixer. A sound lasts its clip's
// length in game time: it stretches with the time scale and holds still while the scale is 0.
// Switching the source off (object or component) ends what it plays; switching it on again
// with playOnAwake set starts `clip` again.
class AudioSource : public Behaviour {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = true;

    // 0 (silent) to 1; values outside are clamped, NaN reads as 0.
    float volume() const { return volume_; }
    void SetVolume(float value);

    // Where the sound comes from: the object's world position.
    Vector3 position() const;

    // Starts `clip` from its beginning (cutting off the previous one). Refused, with a
    // warning, while the source is switched off; nothing happens without a clip.
    void Play();
    // Plays `oneShotClip` once at volume × volumeScale, over whatever already plays. It does
    // not change `clip` and Stop ends it too.
    void PlayOneShot(const AudioClip* oneShotClip, float volumeScale = 1.0f);
    void Stop();

    // True while `clip` (started with Play) or any one-shot is still sounding.
    bool isPlaying() const;
    // Game seconds into the clip started with Play; 0 when it does not play.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double end = 0.0;
    };

    bool CanPlay() const;
    double Now() const;

    float volume_ = 1.0f;
    bool playing_ = false;  // a Play is in force (until its clip's end, or Stop when looping)
    const AudioClip* playingClip_ = nullptr;
    bool playingLoop_ = false;
    double start_ = 0.0;
    double end_ = 0.0;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
