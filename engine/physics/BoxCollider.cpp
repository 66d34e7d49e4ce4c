/*
 * Stores a box in local space and turns it into a world shape on request; both setters queue the
 * collider to be filed again.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    size_ = value;
    ShapeChanged();
}

detail::Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // Half sizes must not be negative, yet a mirrored scale is: size 2 at scale -3 gives 3.
    const Vector3 half(std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                       std::fabs(size_.z * s.z) * 0.5f);
    return detail::Shape::Box(t.TransformPoint(center_), half, t.rotation());
}

}  // namespace engine
