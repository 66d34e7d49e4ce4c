#include "game/foundation/framework/PoolCopy.h"

#include "engine/core/Instantiate.h"

namespace Kov::detail {

engine::GameObject* MakeInactiveCopy(const engine::Template& original, engine::Transform* parent) {
    // Inside a build scope nothing wakes until the scope ends, and by then the copy is off.
    engine::BuildScope scope;
    engine::GameObject* copy = engine::Instantiate(original, parent);
    if (copy) copy->SetActive(false);
    return copy;
}

}  // namespace Kov::detail
