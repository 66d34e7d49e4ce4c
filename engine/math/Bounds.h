#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box, stored as its centre and its extents (half the size).
class Bounds {
public:
    constexpr Bounds() = default;
    // Note: the second argument is the full size, not the extents.
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : center_(center), extents_(size * 0.5f) {}

    constexpr Vector3 center() const { return center_; }
    constexpr Vector3 extents() const { return extents_; }
    constexpr Vector3 size() const { return extents_ * 2.0f; }
    constexpr Vector3 min() const { return center_ - extents_; }
    constexpr Vector3 max() const { return center_ + extents_; }

    constexpr void SetCenter(const Vector3& value) { center_ = value; }
    constexpr void SetExtents(const Vector3& value) { extents_ = value; }
    constexpr void SetSize(const Vector3& value) { extents_ = value * 0.5f; }
    // Moving one corner keeps the opposite corner where it is.
    constexpr void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    constexpr void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents_ = (max - min) * 0.5f;
        center_ = min + extents_;
    }

    // Inclusive on every face.
    bool Contains(const Vector3& point) const;
    // True when the boxes touch or overlap.
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point (or the other box).
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount along every axis (the extents by half of it).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // The point of the box nearest to point; point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;

    std::string ToString() const;

    // Uses Vector3's tolerant comparison on centre and extents.
    friend constexpr bool operator==(const Bounds& p, const Bounds& q) {
        return p.center_ == q.center_ && p.extents_ == q.extents_;
    }

private:
    Vector3 center_;
    Vector3 extents_;
};

std::ostream& operator<<(std::ostream& os, const Bounds& b);

}  // namespace engine
