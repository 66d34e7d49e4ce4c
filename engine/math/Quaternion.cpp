#include "engine/math/Quaternion.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

namespace {

// Below this ratio between the two half-sums in eulerAngles the rotation counts as
// looking straight up or down. Float noise in a pole rotation stays well below it,
// and forcing z to 0 there moves the rotation by less than float precision can see.
constexpr float kPoleRatio = 1e-6f;

// Within this of a dot of 1, two unit quaternions are close enough that a linear
// blend is indistinguishable from the arc (and the arc maths loses precision).
constexpr float kSlerpLinearDot = 0.9995f;

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

Quaternion Added(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Degrees into [0, 360).
float WrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);  // exact
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r = 0.0f;  // a tiny negative angle rounds up to 360
    return r + 0.0f;            // no negative zero
}

// The rotation taking the unit axes onto the orthonormal basis right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Matrix columns are the images of x, y and z; mRC is row R, column C.
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Solve for the largest component first so the division is well conditioned.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < Mathf::Epsilon) return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

void Quaternion::Normalize() { *this = normalized(); }

Vector3 Quaternion::eulerAngles() const {
    // With half angles X, Y, Z, Euler builds q = qy * qx * qz, which works out to
    //   w + x = (cos X + sin X) cos(Y - Z),   y - z = (cos X + sin X) sin(Y - Z)
    //   w - x = (cos X - sin X) cos(Y + Z),   y + z = (cos X - sin X) sin(Y + Z)
    // Both pairs are read back with atan2, which stays accurate at every angle
    // (unlike asin near the poles) and does not care about q's length or sign.
    const float a1 = w + x;
    const float b1 = y - z;
    const float a2 = w - x;
    const float b2 = y + z;
    const float r1 = std::sqrt(a1 * a1 + b1 * b1);  // cos X + sin X >= 0
    const float r2 = std::sqrt(a2 * a2 + b2 * b2);  // cos X - sin X >= 0
    const float pitch = 2.0f * std::atan2(r1 - r2, r1 + r2);
    float difference = std::atan2(b1, a1);  // Y - Z
    float sum = std::atan2(b2, a2);         // Y + Z
    // Straight down (x = 90) only Y - Z is defined, straight up only Y + Z; put the
    // whole turn into y.
    if (r2 <= kPoleRatio * r1) {
        sum = difference;
    } else if (r1 <= kPoleRatio * r2) {
        difference = sum;
    }
    const float yaw = sum + difference;
    const float roll = sum - difference;
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    if (s < Vector3::kEpsilon) {
        axis = Vector3::right();
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

std::string Quaternion::ToString() const {
    char buffer[192];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buffer;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // Expanded product qy * qx * qz.
    return {cy * sx * cz + sy * cx * sz,
            sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    const Vector3 r = Vector3::Cross(up.normalized(), f).normalized();
    if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - kEpsilon) return identity();
    if (d <= -1.0f + kEpsilon) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way construction: the axis a x b scaled by sin(angle / 2), with
    // |a x b| = sin(angle) and s = 2 cos(angle / 2).
    const Vector3 c = Vector3::Cross(a, b);
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    const float sqrMag = Dot(rotation, rotation);
    if (sqrMag < Mathf::Epsilon) return identity();
    return {-rotation.x / sqrMag, -rotation.y / sqrMag, -rotation.z / sqrMag, rotation.w / sqrMag};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        // q and -q are the same rotation; take the one on the shorter arc.
        b = Negated(b);
        cosine = -cosine;
    }
    if (cosine > kSlerpLinearDot) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Added(Scaled(a, wa), Scaled(b, wb)).normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion target = Dot(a, b) < 0.0f ? Negated(b) : b;
    return Added(Scaled(a, 1.0f - t), Scaled(target, t)).normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) { return os << q.ToString(); }

}  // namespace engine
