#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// One convex, flat-coloured polygon of the world as the camera sees it, in screen pixels
// from the lower left. Items sort by `sortingOrder`, then by `depth`, the distance in
// front of the camera (farther first).
struct WorldDrawItem {
    std::vector<Vector2> points;
    Color color;
    float depth = 0.0f;
    int sortingOrder = 0;
};

}  // namespace engine
