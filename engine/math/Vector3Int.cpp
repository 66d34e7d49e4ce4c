/*
 * Out-of-line parts of the integer vector: lengths and distances go through one sum of squares in
 * double, and conversions from floats go component by component through Mathf.
 */
#include "engine/math/Vector3Int.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

namespace {

// Summed in double so large coordinates cannot overflow. The sum is exact while it
// stays below 2^53 (any real grid), so the float result is rounded only once.
double SquaredLength(double dx, double dy, double dz) { return dx * dx + dy * dy + dz * dz; }

}  // namespace

int Vector3Int::sqrMagnitude() const {
    const double sum = SquaredLength(x, y, z);
    // INT_MAX is exactly representable as a double, so this test is exact and the cast below stays
    // in range. (50000, 0, 0) sums to 2.5e9 and returns 2147483647, while magnitude() still gives
    // 50000.
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(sum);
}

float Vector3Int::magnitude() const { return std::sqrt(static_cast<float>(SquaredLength(x, y, z))); }

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
}

std::string Vector3Int::ToString() const {
    std::string s = "(";
    s.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(", ").append(std::to_string(z)).append(")");
    return s;
}

float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) {
    // Widened before subtracting, because the difference of two ints may not fit an int:
    // 2000000000 - (-2000000000) is 4000000000.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return std::sqrt(static_cast<float>(SquaredLength(dx, dy, dz)));
}

Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

// Written as one string, so a stream width applies to the whole vector and not to its first part.
std::ostream& operator<<(std::ostream& os, const Vector3Int& v) { return os << v.ToString(); }

}  // namespace engine
