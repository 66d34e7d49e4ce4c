/*
 * Stores a sphere in local space, calls ShapeChanged() after each change, and builds the
 * world-space sphere when asked.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

detail::Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // A sphere can't stretch, so the largest absolute scale counts: (1, -3, 2) with radius 0.5
    // gives 1.5.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return detail::Shape::Sphere(t.TransformPoint(center_), std::fabs(radius_) * scale);
}

}  // namespace engine
