#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The game's sound player. Every entry does nothing while no manager exists.
class AudioManager : public engine::Behaviour {
public:
    static inline engine::Ref<AudioManager> instance;

    // A clip in one of the three loudness pools (`v` 0, 1 or 2).
    static void PlaySound(const engine::AudioClip* clip, engine::Vector3 pos, int v);
    // A clip on the general channel with a volume factor.
    static void PlaySoundEffect(const engine::AudioClip* clip, engine::Vector3 pos, float v);
    // The popup sound.
    static void OnPopupPanel();
};
