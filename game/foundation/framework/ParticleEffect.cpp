/*
 * Plays one particle effect as a coroutine: Awake caches the particle system, then Play moves the
 * object, starts the particles and waits by time or by particle state.
 */
#include "game/foundation/framework/ParticleEffect.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/co/WaitWhile.h"
#include "engine/core/GameObject.h"
#include "game/foundation/framework/Logg.h"

namespace Kov {

void ParticleEffect::Awake() { _particleSystem = GetComponent<engine::ParticleSystem>(); }

bool ParticleEffect::HasParticleSystem() { return _particleSystem && !_particleSystem->loop; }

engine::Co ParticleEffect::Play(engine::Vector3 target, float forcedDuration) {
    transform().SetPosition(target);
    engine::Ref<engine::ParticleSystem> particles = _particleSystem;
    if (particles) {
        particles->Play();
    } else {
        Logg::Warn("ParticleEffect [" + gameObject()->name + "] has no particle system to play");
    }
    // With _playTime 2, a forcedDuration of 0.5 waits 0.5 seconds, while 0 or a negative one waits
    // 2.
    const float duration = forcedDuration > 0.0f ? forcedDuration : _playTime;
    if (duration > 0.0f) {
        co_await engine::WaitForSeconds(duration);
    } else {
        // A named awaitable: GCC 12 destroys a lambda's captures twice when the lambda is a
        // temporary inside a co_await expression.
        engine::WaitWhile stillPlaying([particles] { return particles && particles->isPlaying(); });
        // Without a particle system the condition is false from the start, so there is nothing to
        // wait for.
        co_await stillPlaying;
    }
}

}  // namespace Kov
