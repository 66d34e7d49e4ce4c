#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

// Plays its own sound once, through the audio manager's pool of level `v`, when it first
// starts.
class AudioObject : public engine::Behaviour {
public:
    const engine::AudioClip* sound = nullptr;
    int v = 0;

protected:
    void Start() override;
};
