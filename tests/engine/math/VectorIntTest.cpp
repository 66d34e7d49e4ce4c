/*
 * Checks the integer grid vectors: how floats are turned into cells, how cells widen back to
 * floats, and what the arithmetic does at the limits of int. Out-of-range values have defined
 * results that depend on the operation: conversions and squared lengths saturate, sums and
 * products wrap, and division by zero throws. Unlike the float vectors, these are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

namespace engine {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(VectorIntFromFloat, RoundFloorCeilPerComponent) {
    struct Case {
        Vector2 v;
        Vector2Int round, floor, ceil;
    };
    // Halves round to the even neighbour, so 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Values
    // beyond int stop at its limits and NaN becomes 0, both of which a plain cast would leave
    // undefined.
    const std::vector<Case> cases = {
        {{0.5f, 1.5f}, {0, 2}, {0, 1}, {1, 2}},
        {{2.5f, -0.5f}, {2, 0}, {2, -1}, {3, 0}},
        {{-1.5f, -2.6f}, {-2, -3}, {-2, -3}, {-1, -2}},
        {{1e20f, -1e20f}, {kIntMax, kIntMin}, {kIntMax, kIntMin}, {kIntMax, kIntMin}},
        {{std::numeric_limits<float>::quiet_NaN(), 3.0f}, {0, 3}, {0, 3}, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Vector2Int::RoundToInt(c.v), c.round);
        EXPECT_EQ(Vector2Int::FloorToInt(c.v), c.floor);
        EXPECT_EQ(Vector2Int::CeilToInt(c.v), c.ceil);
    }
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, 3.5f, -2.5f)), Vector3Int(2, 4, -2));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, 7.0f)), Vector3Int(-1, 0, 7));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.1f, 0.1f, 7.0f)), Vector3Int(0, 1, 7));
}

TEST(VectorIntConversion, IntVectorsWidenToFloatVectors) {
    // The widening is implicit, so an integer vector can be passed where a float one is expected.
    const Vector2 v2 = Vector2Int(3, -4);
    EXPECT_EQ(v2, Vector2(3.0f, -4.0f));
    const Vector3 v3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(v3, Vector3(1.0f, 2.0f, 3.0f));
    // Mixed with floats the result is a float vector: no silent truncation to the grid.
    EXPECT_EQ(Vector2Int(3, 5) * 0.5f, Vector2(1.5f, 2.5f));
    EXPECT_EQ(0.5f * Vector3Int(3, 5, 1), Vector3(1.5f, 2.5f, 0.5f));
    EXPECT_EQ(Vector2Int(3, 5) / 2.0f, Vector2(1.5f, 2.5f));
    EXPECT_EQ(Vector2Int(1, 1) + Vector2(0.25f, 0.5f), Vector2(1.25f, 1.5f));
}

TEST(VectorIntArithmetic, ExactIntegerMaths) {
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));  // truncates toward zero
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    EXPECT_EQ(3 * Vector2Int(1, -2), Vector2Int(3, -6));
    EXPECT_EQ(Vector2Int::Scale(Vector2Int(2, 3), Vector2Int(4, -1)), Vector2Int(8, -3));
    EXPECT_EQ(-Vector3Int(1, -2, 3), Vector3Int(-1, 2, -3));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(1, 3));
    EXPECT_EQ(Vector2Int::Min(Vector2Int(1, 5), Vector2Int(3, 0)), Vector2Int(1, 0));
    EXPECT_EQ(Vector3Int::Max(Vector3Int(1, 5, 0), Vector3Int(3, 0, 0)), Vector3Int(3, 5, 0));

    Vector2Int cell(10, -3);
    // Clamps in place and per component: 10 comes down to 5 and -3 goes up to 0.
    cell.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(cell, Vector2Int(5, 0));
}

// Signed overflow is undefined in C++, so these results need arithmetic that wraps on purpose.
TEST(VectorIntArithmetic, OverflowWrapsAndDivisionByZeroThrows) {
    EXPECT_EQ(Vector2Int(kIntMax, 0) + Vector2Int::one(), Vector2Int(kIntMin, 1));
    EXPECT_EQ(-Vector2Int(kIntMin, 0), Vector2Int(kIntMin, 0));
    // The quotient 2147483648 does not fit in an int and wraps back to the minimum. The plain
    // division is undefined and traps on some processors.
    EXPECT_EQ(Vector3Int(kIntMin, 4, 0) / -1, Vector3Int(kIntMin, -4, 0));
    // Twice the maximum is 4294967294, which is -2 modulo 2^32.
    EXPECT_EQ(Vector3Int(kIntMax, 0, 0) * 2, Vector3Int(-2, 0, 0));
    // Dividing an int by zero is undefined in C++, so the divisor has to be tested before the
    // division.
    EXPECT_THROW(Vector2Int(1, 1) / 0, std::domain_error);
    EXPECT_THROW(Vector3Int(1, 1, 1) / 0, std::domain_error);
}

TEST(VectorIntLength, MagnitudeDistanceAndSaturatingSquare) {
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Int(2, 3, 6).magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(1, 1), Vector2Int(4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(1, 1, 1), Vector3Int(3, 4, 7)), 7.0f);
    // The true sum is 5,000,000,000, beyond int. It stops at the maximum, so comparing lengths
    // does not meet a negative number, though very long vectors become equal.
    EXPECT_EQ(Vector2Int(50000, 50000).sqrMagnitude(), kIntMax);
    EXPECT_EQ(Vector3Int(kIntMin, kIntMin, kIntMin).sqrMagnitude(), kIntMax);
    // The difference needs more than 32 bits, so it has to be taken in a wider type before
    // squaring. As a float, both sides round to 4294967296.
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(kIntMin, 0), Vector2Int(kIntMax, 0)), 4294967295.0f);
}

TEST(VectorIntBasics, DirectionsIndexingAndText) {
    EXPECT_EQ(Vector3Int::forward() + Vector3Int::back(), Vector3Int::zero());
    EXPECT_EQ(Vector2Int::up() + Vector2Int::right(), Vector2Int::one());
    Vector3Int v(1, 2, 3);
    v[1] = 8;
    EXPECT_EQ(v.y, 8);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2Int()[2], std::out_of_range);
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
    EXPECT_EQ(Vector3Int(0, 10, -300).ToString(), "(0, 10, -300)");
}

}  // namespace
}  // namespace engine
