#pragma once

namespace engine {

// Space kept free inside a rectangle's edges, in its own units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

}  // namespace engine
