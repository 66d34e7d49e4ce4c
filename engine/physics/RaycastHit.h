#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Where a ray met a collider: for use at once, not to keep across frames.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

}  // namespace engine
