/*
 * Collects plain pointers to the Runtime's game objects, skipping empty slots, so callers walk a
 * list of their own.
 */
#include "engine/core/FindObjects.h"

#include "engine/core/Runtime.h"

namespace engine::detail {

std::vector<GameObject*> AllGameObjects() {
    std::vector<GameObject*> out;
    const auto& objects = Runtime::Get().objects();
    out.reserve(objects.size());
    for (const auto& p : objects) {
        if (p) out.push_back(p.get());
    }
    return out;
}

}  // namespace engine::detail
