/*
 * Float vector arithmetic for the engine, mostly inline and constexpr so that it can run at
 * compile time. The arithmetic operators return a new value, and the compound forms assign that
 * value back to the left side. Equality is approximate, with kEpsilon as its tolerance, while the
 * arithmetic applies no tolerance and does not check divisors. Products of two vectors work
 * component by component; the geometric products are Dot and Cross.
 */
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A 3D point or direction. Left-handed: x right, y up, z forward.
class Vector3 {
public:
    // A length, not a squared length: operator== squares it before comparing.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // A 2D vector lifts into the z = 0 plane.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // Dropping z gives the 2D vector.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // 0 is x, 1 is y, 2 is z; anything else throws std::out_of_range.
    constexpr float& operator[](int index) {
        // The components are separate members, so a switch selects one; stepping a pointer from x
        // to y would be undefined. In a constant expression a bad index fails to compile instead
        // of throwing.
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index out of range");
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3 index out of range");
        }
    }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Needs no square root, so it suits comparisons against a squared limit: (3, 4, 0) gives 25,
    // which is compared with 5 * 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;
    // Unit-length copy, or zero when the magnitude is at most kEpsilon.
    Vector3 normalized() const;
    void Normalize();
    std::string ToString() const;

    // As a friend defined in the class, this is found when either operand is a Vector3, and the
    // other may then convert implicitly. That is how a Vector3Int can be added to a Vector3.
    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3 operator/(const Vector3& a, const Vector3& b) {
        return {a.x / b.x, a.y / b.y, a.z / b.z};
    }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    // A zero divisor does not throw here: float division gives infinity, or NaN for 0 / 0.
    // Vector3Int throws in the same case.
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }

    // The right side is computed in full before the assignment, so the argument may be the vector
    // itself, as in v += v.
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(const Vector3& o) { return *this = *this * o; }
    constexpr Vector3& operator/=(const Vector3& o) { return *this = *this / o; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }

    // Equal when the points are closer than about 1e-5.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        // The three differences count together, so 0.6e-5 on every axis is unequal: the sum is
        // 1.08e-10, above the limit of 1e-10. The relation is not transitive: x values 0, 0.8e-5
        // and 1.6e-5 are equal in neighbouring pairs, but the outer two differ. Do not use it
        // where exact identity or a consistent hash is needed.
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Order matters, since swapping the arguments flips the sign. Right cross up is (1, 0, 0) x
    // (0, 1, 0) = (0, 0, 1), which is forward. Parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    // Values of t outside 0 to 1 extrapolate: from 0 to 10 with t = 1.5 gives 15, where Lerp stops
    // at 10.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by which side of the from-to plane axis lies on.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Adds twice the part that runs against the normal. Direction (1, -1, 0) on normal (0, 1, 0)
    // has a dot of -1, so factor is 2 and the result is (1, 1, 0). The normal must have unit
    // length, because nothing here normalizes it: (0, 2, 0) would give (1, 7, 0).
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
                factor * inNormal.z + inDirection.z};
    }
    // Chosen per component, so the result can be neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0), the lower corner of the box around both.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

std::ostream& operator<<(std::ostream& os, const Vector3& v);

}  // namespace engine
