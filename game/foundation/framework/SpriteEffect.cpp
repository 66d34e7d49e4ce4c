#include "game/foundation/framework/SpriteEffect.h"

#include "engine/co/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "game/foundation/framework/Logg.h"

namespace Kov {

engine::Co SpriteEffect::Play(std::string clip) {
    if (!_animation.play || !_animation.isFinished) {
        Logg::Warn("SpriteEffect [" + gameObject()->name + "] has no animation player to play " + clip);
        co_return;
    }
    _animation.play(clip);
    // A named awaitable: GCC 12 destroys a lambda's captures twice when the lambda is a
    // temporary inside a co_await expression.
    engine::WaitUntil clipFinished([this, clip] { return _animation.isFinished(clip); });
    co_await clipFinished;
}

}  // namespace Kov
