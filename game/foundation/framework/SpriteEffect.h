#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/framework/IPoolabeObject.h"

namespace Kov {

// A sprite animation made to live in a component pool. Play runs one clip as a state of
// the object's animator; the returned sequence ends when that state has played through
// (normalized time 1) or the animator has moved on to another state. It is cancelled if
// the object goes first. A looping clip's state never finishes by itself, so its wait
// lasts until the animator leaves it or the object goes.
class SpriteEffect : public engine::Behaviour, public IPoolabeObject {
public:
    engine::Ref<engine::Animator> _animation;  // set by the template that builds the effect

    engine::Co Play(std::string clip);

    void OnPull() override {}
    void OnPush() override {}
};

}  // namespace Kov
