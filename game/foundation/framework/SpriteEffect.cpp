#include "game/foundation/framework/SpriteEffect.h"

#include "engine/co/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "game/foundation/framework/Logg.h"

namespace Kov {

engine::Co SpriteEffect::Play(std::string clip) {
    if (!_animation) {
        Logg::Warn("SpriteEffect [" + gameObject()->name + "] has no animation player to play " + clip);
        co_return;
    }
    _animation->Play(clip);
    // A named awaitable: GCC 12 destroys a lambda's captures twice when the lambda is a
    // temporary inside a co_await expression.
    engine::WaitUntil clipFinished([this, clip] {
        if (!_animation) return true;
        const engine::AnimatorStateInfo state = _animation->GetCurrentAnimatorStateInfo();
        return !state.IsName(clip) || (!state.loop && state.normalizedTime >= 1.0f);
    });
    co_await clipFinished;
}

}  // namespace Kov
