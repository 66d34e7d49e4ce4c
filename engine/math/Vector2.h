/*
 * Defines the float 2D vector used for points, directions and sizes, with its arithmetic,
 * interpolation and geometry helpers. Simple component math is constexpr and inline, while
 * functions that need roots, trigonometry or formatting are only declared here. Operators return
 * new values, and the compound forms are built on them, so each formula exists once. Equality is
 * approximate, which matters to code that compares or groups vectors.
 */
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// A 2D point or direction. y is up.
class Vector2 {
public:
    // Serves both as the shortest length that normalized() will scale and as the distance
    // tolerance of operator==.
    static constexpr float kEpsilon = 0.00001f;
    // Compared with the product of two lengths in Angle, not with a single length, hence far
    // smaller than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    // Useful as a starting value for a running Min. Do not test for it with operator==: infinity
    // minus infinity is NaN, so the comparison is false even against itself.
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // 0 is x, 1 is y; anything else throws std::out_of_range.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            // In a constant expression, reaching this throw is a compile error instead of a
            // runtime exception.
            default: throw std::out_of_range("Vector2 index out of range");
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2 index out of range");
        }
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Enough for comparing lengths, since it avoids the square root. Compare it with a squared
    // limit: (3, 4) gives 25, not 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    // Unit-length copy, or zero when the magnitude is at most kEpsilon.
    Vector2 normalized() const;
    void Normalize();
    std::string ToString() const;

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
        return {a.x - b.x, a.y - b.y};
    }
    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15), while Dot gives 23.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Division is not checked for zero here or in the float form: IEEE floats then yield infinity
    // or NaN, and nothing is thrown.
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
        return {a.x / b.x, a.y / b.y};
    }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }

    // The right-hand side is completed as a temporary before the assignment, so o may be this same
    // vector, as in v += v.
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(const Vector2& o) { return *this = *this * o; }
    constexpr Vector2& operator/=(const Vector2& o) { return *this = *this / o; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }

    // Equal when the points are closer than about 1e-5.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        // Squared distance is compared with the squared tolerance to avoid a root. Equality is not
        // transitive: 0 equals 0.000008 and that equals 0.000016 on one axis, yet 0 does not equal
        // 0.000016. A NaN component makes the result false.
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t 1.5 gives (15, 0). At t 1 rounding
    // can leave the result slightly off b.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive when to is counter-clockwise from from.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Shortens vector to maxLength while keeping its direction; a vector already within the limit
    // is returned unchanged.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // The part of vector that lies along onNormal, which may have any length; zero when onNormal
    // is (nearly) zero.
    static Vector2 Project(const Vector2& vector, const Vector2& onNormal);
    // Removes the part of vector along normal.
    static Vector2 ProjectOnPlane(const Vector2& vector, const Vector2& normal);
    // inNormal must be unit length, because unlike Project this does not divide by its squared
    // length. For direction (1, -1) and normal (0, 1), the dot is -1, factor is 2 and the result
    // is (1, 1).
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Eases current towards target like a damped spring. velocity is read and rewritten, so the
    // caller must keep one variable per moving value and pass it back on each call.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace engine
