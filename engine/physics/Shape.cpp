/*
 * Builds world-space spheres and boxes and works out the axis-aligned box around one, whether two
 * of them touch, and where a ray first meets one. Overlaps picks a pair test by kind; the
 * sphere-box test and the box half of RayDistance first move a point into the box's own frame,
 * where the faces line up with the axes. These tests don't check their input: they count on
 * finite, non-negative sizes, which valid() checks, and on box axes that are unit length and
 * perpendicular.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Component(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// The point in the box's own frame.
Vector3 ToBox(const Shape& box, const Vector3& world) {
    Vector3 d = world - box.center;
    return Vector3(Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2]));
}

bool SphereSphere(const Shape& a, const Shape& b) {
    // Comparing squares spares a root, but a negative sum would square to a positive reach, so
    // radii must not be negative.
    const float reach = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= reach * reach;
}

bool SphereBox(const Shape& sphere, const Shape& box) {
    const Vector3 p = ToBox(box, sphere.center);
    // Clamping gives the point of the box nearest the sphere's centre. With half sizes of 1 and p
    // = (3, 0, 0), q is (1, 0, 0), so a radius of 2 just touches. std::clamp needs low <= high,
    // hence no negative half sizes.
    const Vector3 q(std::clamp(p.x, -box.half.x, box.half.x), std::clamp(p.y, -box.half.y, box.half.y),
                    std::clamp(p.z, -box.half.z, box.half.z));
    return (p - q).sqrMagnitude() <= sphere.radius * sphere.radius;
}

// Separating axes: the 3 + 3 face normals and the 9 edge products. The small allowance on
// the rotation terms keeps near-parallel edges from making up a separating axis.
bool BoxBox(const Shape& a, const Shape& b) {
    constexpr float kParallel = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    const float ea[3] = {a.half.x, a.half.y, a.half.z};
    const float eb[3] = {b.half.x, b.half.y, b.half.z};

    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float rb = eb[j];
        const float s = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(s) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis here is a's axis i crossed with b's axis j. It is perpendicular to both, so
            // those two half sizes drop out and only the other two of each box count. It is not
            // normalised, which does no harm because ra, rb and s all scale with its length.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float s = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(s) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

Shape Shape::Sphere(const Vector3& center, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

Shape Shape::Box(const Vector3& center, const Vector3& half, const Quaternion& rotation) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = half;
    s.axes[0] = rotation * Vector3::right();
    s.axes[1] = rotation * Vector3::up();
    s.axes[2] = rotation * Vector3::forward();
    return s;
}

Bounds Shape::bounds() const {
    Bounds b;
    b.SetCenter(center);
    if (kind == Kind::Sphere) {
        b.SetExtents(Vector3(radius, radius, radius));
        return b;
    }
    Vector3 e;
    for (int i = 0; i < 3; ++i) {
        // Each box axis adds its absolute share to every world axis. Half sizes of 1 turned 45
        // degrees about y give x and z extents of 0.707 + 0.707 = 1.414, while y stays 1.
        const float h = Component(half, i);
        e.x += std::fabs(axes[i].x) * h;
        e.y += std::fabs(axes[i].y) * h;
        e.z += std::fabs(axes[i].z) * h;
    }
    b.SetExtents(e);
    return b;
}

bool Shape::valid() const {
    if (!Finite(center)) return false;
    if (kind == Kind::Sphere) return std::isfinite(radius) && radius >= 0.0f;
    return Finite(half) && half.x >= 0.0f && half.y >= 0.0f && half.z >= 0.0f && Finite(axes[0]) &&
           Finite(axes[1]) && Finite(axes[2]);
}

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.kind == Shape::Kind::Sphere) {
        return b.kind == Shape::Kind::Sphere ? SphereSphere(a, b) : SphereBox(a, b);
    }
    return b.kind == Shape::Kind::Sphere ? SphereBox(b, a) : BoxBox(a, b);
}

std::optional<float> RayDistance(const Shape& shape, const Vector3& origin, const Vector3& direction,
                                 float maxDistance) {
    if (shape.kind == Shape::Kind::Sphere) {
        const Vector3 m = origin - shape.center;
        const float b = Vector3::Dot(m, direction);
        const float c = m.sqrMagnitude() - shape.radius * shape.radius;
        if (c <= 0.0f) return 0.0f;  // starts inside (or on) the sphere
        if (b > 0.0f) return std::nullopt;
        const float disc = b * b - c;
        if (disc < 0.0f) return std::nullopt;
        // The nearer root of t * t + 2 * b * t + c = 0, a form that holds only for a unit
        // direction. Aimed at the centre of a radius 1 sphere from 5 away: b = -5, c = 24, disc =
        // 1, t = 4.
        const float t = -b - std::sqrt(disc);
        if (t > maxDistance) return std::nullopt;
        return std::max(t, 0.0f);
    }
    const Vector3 o = ToBox(shape, origin);
    const Vector3 d(Vector3::Dot(direction, shape.axes[0]), Vector3::Dot(direction, shape.axes[1]),
                    Vector3::Dot(direction, shape.axes[2]));
    // The stretch of the ray inside all the slabs so far. Starting at 0 rejects boxes behind the
    // origin and gives 0 from inside one; ending at maxDistance rejects those too far off.
    float tMin = 0.0f;
    float tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float oi = Component(o, i);
        const float di = Component(d, i);
        const float hi = Component(shape.half, i);
        // Nearly parallel to this pair of faces: dividing could overflow or give 0 / 0, so the
        // origin must already lie between them.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return std::nullopt;
            continue;
        }
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

}  // namespace engine::detail
