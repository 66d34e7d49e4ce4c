#pragma once

#include "engine/core/Copyable.h"

// An effect that removes itself: the effect pool returns a copy that carries it `life`
// seconds of game time after the spawn (footsteps and dust that nobody else times).
class EffectLifetime : public engine::Copyable<EffectLifetime> {
public:
    float life = 0.0f;
};
