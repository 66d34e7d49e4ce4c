/*
 * Integer counterpart of Vector3, with exact equality and arithmetic that stays defined for every
 * int input except a zero divisor, which throws. The operators hand each component to the private
 * helpers at the end of the class, which do the wrapping. It converts to Vector3 implicitly, but
 * the way back has to name a rounding, through RoundToInt, FloorToInt or CeilToInt. Float scaling
 * goes through that conversion and so yields a Vector3.
 */
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// A 3D integer point, e.g. a cell on a stacked grid. Arithmetic wraps on overflow
// like two's complement hardware instead of being undefined.
class Vector3Int {
public:
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    // A float holds every integer only up to 2^24, so larger coordinates may be rounded: 16777217
    // becomes 16777216.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // 0 is x, 1 is y, 2 is z; anything else throws std::out_of_range.
    constexpr int& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3Int index out of range");
        }
    }
    constexpr int operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Vector3Int index out of range");
        }
    }

    constexpr void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Saturates at INT_MAX instead of overflowing.
    int sqrMagnitude() const;
    float magnitude() const;
    // Clamps each component into [min, max].
    void Clamp(const Vector3Int& min, const Vector3Int& max);
    std::string ToString() const;

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        // Each component wraps on its own; an overflow in x never carries into y or z.
        return {Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z)};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z)};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {Mul(a.x, b.x), Mul(a.y, b.y), Mul(a.z, b.z)};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) {
        return {Mul(a.x, d), Mul(a.y, d), Mul(a.z, d)};
    }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) {
        return {Mul(a.x, d), Mul(a.y, d), Mul(a.z, d)};
    }
    // Truncating division; a zero divisor throws std::domain_error.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int d) {
        // Rounds toward zero, so -7 / 2 gives -3 and not -4. Cells on either side of the origin
        // therefore shrink toward it; use FloorToInt on a float quotient where a steady downward
        // rounding is needed.
        return {Div(a.x, d), Div(a.y, d), Div(a.z, d)};
    }
    // Subtracting from zero keeps INT_MIN defined: it has no positive counterpart and comes back
    // as INT_MIN.
    friend constexpr Vector3Int operator-(const Vector3Int& a) {
        return {Sub(0, a.x), Sub(0, a.y), Sub(0, a.z)};
    }
    // Scaling by a float leaves the grid: the result is a Vector3.
    friend constexpr Vector3 operator*(const Vector3Int& a, float d) { return Vector3(a) * d; }
    friend constexpr Vector3 operator*(float d, const Vector3Int& a) { return Vector3(a) * d; }
    friend constexpr Vector3 operator/(const Vector3Int& a, float d) { return Vector3(a) / d; }

    constexpr Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    constexpr Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    constexpr Vector3Int& operator*=(const Vector3Int& o) { return *this = *this * o; }
    constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }
    // A zero divisor throws before the assignment, so the vector keeps its old value.
    constexpr Vector3Int& operator/=(int d) { return *this = *this / d; }

    // Exact, unlike the tolerant comparison of Vector3, so it is transitive and can back a hash or
    // a lookup key.
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }

    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return a * b; }
    // Component-wise Mathf conversions (saturating, NaN gives 0).
    static Vector3Int RoundToInt(const Vector3& v);
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);

private:
    // Unsigned arithmetic is defined modulo 2^32 for a 32-bit int, where signed overflow is
    // undefined. The cast back keeps the bits, so INT_MAX + 1 becomes INT_MIN. Sub and Mul rely on
    // the same rule.
    static constexpr int Add(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
    }
    static constexpr int Sub(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    }
    // Only the low 32 bits of the product survive: 65536 * 65536 gives 0.
    static constexpr int Mul(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
    }
    static constexpr int Div(int a, int d) {
        if (d == 0) throw std::domain_error("Vector3Int division by zero");
        // INT_MIN / -1 has no int result and is undefined, so dividing by -1 becomes a wrapping
        // negation. Other divisors cannot overflow.
        if (d == -1) return Sub(0, a);
        return a / d;
    }
};

std::ostream& operator<<(std::ostream& os, const Vector3Int& v);

}  // namespace engine
