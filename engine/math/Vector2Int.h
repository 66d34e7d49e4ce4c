/*
 * Defines the integer counterpart of Vector2, with exact equality and arithmetic that stays on the
 * grid unless a float is involved. The int operators go through four private helpers that give a
 * defined result where plain int math would be undefined. Conversion to Vector2 is implicit, while
 * the way back needs an explicit choice of rounding, floor or ceiling.
 */
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// A 2D integer point, e.g. a grid cell. Arithmetic wraps on overflow like two's
// complement hardware instead of being undefined.
class Vector2Int {
public:
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Lets a grid point be passed wherever a Vector2 is expected. float holds integers exactly
    // only up to 2^24, so 16777217 arrives as 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // 0 is x, 1 is y; anything else throws std::out_of_range.
    constexpr int& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2Int index out of range");
        }
    }
    constexpr int operator[](int index) const {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Vector2Int index out of range");
        }
    }

    constexpr void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }

    // Saturates at INT_MAX instead of overflowing.
    int sqrMagnitude() const;
    // Not limited by the saturation of sqrMagnitude(), so the two disagree for long vectors.
    float magnitude() const;
    // Clamps each component into [min, max].
    void Clamp(const Vector2Int& min, const Vector2Int& max);
    std::string ToString() const;

    // Defined inside the class body, so these friends can call the private helpers by their plain
    // names.
    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {Add(a.x, b.x), Add(a.y, b.y)};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {Sub(a.x, b.x), Sub(a.y, b.y)};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return {Mul(a.x, b.x), Mul(a.y, b.y)};
    }
    // The type of d selects the overload: (3, 5) * 2 is the Vector2Int (6, 10), while (3, 5) *
    // 0.5f is the Vector2 (1.5, 2.5).
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {Mul(a.x, d), Mul(a.y, d)}; }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {Mul(a.x, d), Mul(a.y, d)}; }
    // Truncating division; a zero divisor throws std::domain_error.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int d) { return {Div(a.x, d), Div(a.y, d)}; }
    // INT_MIN has no positive counterpart and negates to itself.
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {Sub(0, a.x), Sub(0, a.y)}; }
    // Scaling by a float leaves the grid: the result is a Vector2.
    friend constexpr Vector2 operator*(const Vector2Int& a, float d) { return Vector2(a) * d; }
    friend constexpr Vector2 operator*(float d, const Vector2Int& a) { return Vector2(a) * d; }
    // Unlike the int overload this keeps the fraction and does not throw on zero: (3, 5) / 2.0f is
    // (1.5, 2.5), while (3, 5) / 2 is (1, 2).
    friend constexpr Vector2 operator/(const Vector2Int& a, float d) { return Vector2(a) / d; }

    constexpr Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(const Vector2Int& o) { return *this = *this * o; }
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
    constexpr Vector2Int& operator/=(int d) { return *this = *this / d; }

    // Exact, with no tolerance. Comparing with a Vector2 converts this type first and so uses the
    // approximate Vector2 equality.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
        return a.x == b.x && a.y == b.y;
    }

    static float Distance(const Vector2Int& a, const Vector2Int& b);
    // Per component, so Min and Max of two opposite corners give the lower and upper corners of
    // the box they span.
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Same as operator*, including its wrapping.
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return a * b; }
    // Component-wise Mathf conversions (saturating, NaN gives 0).
    static Vector2Int RoundToInt(const Vector2& v);
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);

private:
    // Signed overflow is undefined, but unsigned arithmetic wraps, so the work is done in unsigned
    // and cast back: INT_MAX + 1 gives INT_MIN.
    static constexpr int Add(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
    }
    static constexpr int Sub(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    }
    // Only the low bits of the product survive: with 32-bit int, 65536 * 65536 gives 0.
    static constexpr int Mul(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
    }
    static constexpr int Div(int a, int d) {
        if (d == 0) throw std::domain_error("Vector2Int division by zero");
        // INT_MIN / -1 does not fit in an int and is undefined, so division by -1 becomes a
        // wrapping negation that returns INT_MIN.
        if (d == -1) return Sub(0, a);
        // Rounds towards zero, so -7 / 2 is -3. When mapping cells to larger blocks, -1 / 16 and 1
        // / 16 both land in block 0.
        return a / d;
    }
};

std::ostream& operator<<(std::ostream& os, const Vector2Int& v);

}  // namespace engine
