/*
 * Answers point and box queries on an axis-aligned box and grows it. Each query rebuilds the
 * corners from centre and extents on entry, so no cached corner can go stale. Encapsulate ends in
 * SetMinMax, which moves the centre, while Expand changes only the extents.
 */
#include "engine/math/Bounds.h"

#include <ostream>

namespace engine {

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough: an axis-aligned box that holds both also holds everything
    // between them.
    Encapsulate(other.center_ - other.extents_);
    Encapsulate(other.center_ + other.extents_);
}

void Bounds::Expand(float amount) {
    // Half goes to each face: Expand(2) takes an extent of 1 to 2, so the size goes from 2 to 4
    // around the same centre.
    const float half = amount * 0.5f;
    extents_ += Vector3(half, half, half);
}

void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& point) const {
    // Inside the box ClosestPoint returns the point itself, so the difference is zero.
    return (ClosestPoint(point) - point).sqrMagnitude();
}

std::string Bounds::ToString() const {
    return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString();
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) { return os << b.ToString(); }

}  // namespace engine
