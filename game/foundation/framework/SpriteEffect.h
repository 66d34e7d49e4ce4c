#pragma once

#include <functional>
#include <string>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/framework/IPoolabeObject.h"

namespace Kov {

// A sprite animation made to live in a component pool. Play runs one clip on the object's
// animation player; the returned sequence ends when the player reports that the clip's state
// has finished (it is cancelled if the object goes first). A looping clip's state does not
// finish by itself, so its wait lasts until the player says so or the object goes.
class SpriteEffect : public engine::Behaviour, public IPoolabeObject {
public:
    // The object's animation player, wired by the template that builds the effect: starts
    // a clip as a state, and tells whether that clip's state has finished.
    struct AnimationPlayer {
        std::function<void(const std::string& clip)> play;
        std::function<bool(const std::string& clip)> isFinished;
    };
    AnimationPlayer _animation;

    engine::Co Play(std::string clip);

    void OnPull() override {}
    void OnPush() override {}
};

}  // namespace Kov
