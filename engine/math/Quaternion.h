#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Angles at this API are in degrees and follow the left-hand rule:
// +90 about y turns forward into right, +90 about x turns forward into down.
class Quaternion {
public:
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // 0..3 are x, y, z, w; anything else throws std::out_of_range.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Quaternion index out of range");
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Quaternion index out of range");
        }
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Unit-length copy; identity for a zero quaternion.
    Quaternion normalized() const;
    void Normalize();
    // The angles Euler would need to build this rotation, each in [0, 360). x is
    // kept within +-90 degrees (so 270..360 or 0..90); looking straight up or down,
    // the whole turn about the vertical goes into y and z is 0.
    Vector3 eulerAngles() const;
    // Angle in degrees [0, 360] and unit axis; the axis is right() for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    std::string ToString() const;

    // Rotates by z degrees about z, then x degrees about x, then y degrees about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler);
    // Identity when the axis is (nearly) zero.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Rotation whose forward is along forward and whose up is as close to up as it
    // can be. Identity for a zero forward; when up is parallel to forward the
    // shortest turn from forward() is used.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // The shortest rotation taking the direction from onto the direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& rotation);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations; 0 for rotations that compare equal.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // lhs * rhs applies rhs first, then lhs.
    friend constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    constexpr Quaternion& operator*=(const Quaternion& rhs) { return *this = *this * rhs; }

    // Rotates a point (or direction) by the rotation.
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& p) {
        const float x2 = q.x * 2.0f;
        const float y2 = q.y * 2.0f;
        const float z2 = q.z * 2.0f;
        const float xx = q.x * x2;
        const float yy = q.y * y2;
        const float zz = q.z * z2;
        const float xy = q.x * y2;
        const float xz = q.x * z2;
        const float yz = q.y * z2;
        const float wx = q.w * x2;
        const float wy = q.w * y2;
        const float wz = q.w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }

    // Equal when the dot product is within 1e-6 of 1: the same rotation, stored
    // with the same sign.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - kEpsilon;
    }
};

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine
