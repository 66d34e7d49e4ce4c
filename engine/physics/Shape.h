#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// A collider's or a query's shape in world space: a sphere, or a box turned by `axes`
// (its local x, y and z as unit world directions) with half sizes `half`.
struct Shape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    Vector3 center;
    float radius = 0.0f;
    Vector3 half;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};

    static Shape Sphere(const Vector3& center, float radius);
    static Shape Box(const Vector3& center, const Vector3& half, const Quaternion& rotation);

    // The smallest axis-aligned box around it.
    Bounds bounds() const;
    // Every number finite and no size negative.
    bool valid() const;
};

// True when the shapes share a point (touching counts).
bool Overlaps(const Shape& a, const Shape& b);

// How far along the ray (from `origin`, unit `direction`) it first meets the shape, up to
// maxDistance; 0 when the origin is inside.
std::optional<float> RayDistance(const Shape& shape, const Vector3& origin, const Vector3& direction,
                                 float maxDistance);

}  // namespace engine::detail
