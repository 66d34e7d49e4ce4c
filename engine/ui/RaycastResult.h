#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{};
    int sortingOrder = 0;  // of the element's canvas
    int depth = 0;         // its place in draw order, higher on top

    bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace engine
