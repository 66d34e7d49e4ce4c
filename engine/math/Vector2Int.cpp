/*
 * Implements the Vector2Int operations that measure lengths, clamp, format or convert from float
 * vectors. Lengths are computed in double, so intermediate results do not wrap as the class's
 * integer arithmetic does.
 */
#include "engine/math/Vector2Int.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

namespace {

// Summed in double so large coordinates cannot overflow. The sum is exact while it
// stays below 2^53 (any real grid), so the float result is rounded only once.
double SquaredLength(double dx, double dy) { return dx * dx + dy * dy; }

}  // namespace

int Vector2Int::sqrMagnitude() const {
    const double sum = SquaredLength(x, y);
    // The cap must come before the cast, since converting an out-of-range double to int is
    // undefined. (50000, 0) sums to 2.5e9 and returns INT_MAX.
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(sum);
}

// Uses the uncapped sum, so (50000, 0) still measures 50000 where sqrMagnitude() has saturated.
float Vector2Int::magnitude() const { return std::sqrt(static_cast<float>(SquaredLength(x, y))); }

void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
}

std::string Vector2Int::ToString() const {
    std::string s = "(";
    s.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
    return s;
}

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) {
    // Widened before subtracting: 2000000000 minus -2000000000 does not fit in an int. The class's
    // operator- would wrap here and give a wrong distance.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(static_cast<float>(SquaredLength(dx, dy)));
}

Vector2Int Vector2Int::RoundToInt(const Vector2& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

// Floor goes down for negatives too: -1.5 becomes -2, where CeilToInt gives -1.
Vector2Int Vector2Int::FloorToInt(const Vector2& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

std::ostream& operator<<(std::ostream& os, const Vector2Int& v) { return os << v.ToString(); }

}  // namespace engine
