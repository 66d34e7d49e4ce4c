#pragma once

#include "engine/core/Behaviour.h"
#include "game/foundation/framework/IPoolabeObject.h"

namespace Kov {

// Base of components made to live in a component pool.
class PoolableObjectBase : public engine::Behaviour, public IPoolabeObject {
public:
    void OnPull() override = 0;
    void OnPush() override = 0;
};

}  // namespace Kov
