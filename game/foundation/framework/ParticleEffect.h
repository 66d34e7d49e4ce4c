#pragma once

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/framework/PoolableObjectBase.h"

namespace Kov {

// A particle effect made to live in a component pool. Play places it and runs the effect;
// the returned sequence ends when the effect is done (it is cancelled if the object goes
// first). The effect does not hide or give itself back: the caller does.
class ParticleEffect : public PoolableObjectBase {
public:
    float _playTime = 0.0f;  // seconds the effect lasts; 0: until its particles stop

    // Moves to `target` and starts the particles; waits `forcedDuration` seconds of game time
    // when that is above 0, else `_playTime` when that is above 0, else until the particles
    // stop playing.
    engine::Co Play(engine::Vector3 target, float forcedDuration = 0.0f);

    // True when the object has a particle system that does not loop.
    bool HasParticleSystem();

    void OnPull() override {}
    void OnPush() override {}

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace Kov
