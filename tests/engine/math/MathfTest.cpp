/*
 * Checks scalar maths helpers: rounding, conversion to integers, interpolation, angle wrapping,
 * tolerant comparison and damped motion. Most tests run a table of inputs and expected results,
 * with a trace that names the failing row. Two rules recur: a conversion to an integer saturates
 * at the type's limits and turns NaN into 0, and interpolation clamps t unless the name says
 * otherwise. SmoothDamp is the stateful one: the caller keeps the velocity and passes it back in
 * on each frame.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr long long kLongMax = std::numeric_limits<long long>::max();
constexpr long long kLongMin = std::numeric_limits<long long>::min();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        float rounded;
    };
    // 0.49999997 is the largest float below one half. Adding 0.5 to it in float arithmetic gives
    // exactly 1, so an implementation built on floor(v + 0.5) would return 1 here instead of 0.
    const std::vector<Case> cases = {
        {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},
        {-0.5f, 0.0f},  {-1.5f, -2.0f}, {-2.5f, -2.0f}, {-3.5f, -4.0f},
        // Not halves: plain nearest.
        {0.49999997f, 0.0f}, {0.50000006f, 1.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}, {-0.4f, 0.0f},
        // 2^23 + 1 and above are integers already; a naive floor(v + 0.5) would move them.
        {8388609.0f, 8388609.0f}, {-8388609.0f, -8388609.0f}, {16777216.0f, 16777216.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Negative and positive zero compare equal, so this does not check the sign of the zero
        // that -0.5 and -0.4 round to.
        EXPECT_EQ(Mathf::Round(c.value), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded));
    }
}

TEST(MathfRounding, FloorAndCeilHappenBeforeTruncation) {
    // A bare cast cuts towards zero and would give 0 here, and 2 for 2.001 below, so floor and
    // ceil have to run before the cast.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    EXPECT_EQ(Mathf::FloorToInt(-3.0f), -3);
}

TEST(MathfRounding, NonFiniteValuesPassThroughRound) {
    // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Mathf::Round(kNaN)));
    EXPECT_EQ(Mathf::Round(Mathf::Infinity), Mathf::Infinity);
    EXPECT_EQ(Mathf::Round(Mathf::NegativeInfinity), Mathf::NegativeInfinity);
}

TEST(MathfConversion, FloatToIntTruncatesAndSaturates) {
    struct Case {
        float value;
        int expected;
    };
    // Casting an out-of-range float to int is undefined in C++, so the limits must be tested
    // before the cast. kIntMax itself has no float form and becomes 2^31 when converted, so a test
    // for values greater than it would let 2^31 through.
    const std::vector<Case> cases = {
        {1e20f, kIntMax},
        {-1e20f, kIntMin},
        {kNaN, 0},
        {Mathf::Infinity, kIntMax},
        {Mathf::NegativeInfinity, kIntMin},
        {2147483648.0f, kIntMax},         // 2^31: first float past the range
        {2147483520.0f, 2147483520},      // largest float inside the range
        {-2147483648.0f, kIntMin},        // exactly representable
        {3.9f, 3},
        {-3.9f, -3},
        {-0.9f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::ToInt(c.value), c.expected);
    }
}

TEST(MathfConversion, DoubleToIntTruncatesAndSaturates) {
    struct Case {
        double value;
        int expected;
    };
    // A double holds every int exactly, so fractions near the limits matter: 2147483647.9
    // truncates to kIntMax with no need to saturate, while -2147483649.0 is truly out of range.
    const std::vector<Case> cases = {
        {2147483647.9, kIntMax},
        {2147483648.0, kIntMax},
        {1e300, kIntMax},
        {-2147483648.9, kIntMin},  // truncates onto INT_MIN itself
        {-2147483649.0, kIntMin},
        {-2147483647.5, -2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-7.75, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::ToInt(c.value), c.expected);
    }
}

TEST(MathfConversion, DoubleToLongTruncatesAndSaturates) {
    struct Case {
        double value;
        long long expected;
    };
    // Here double is the coarse type, as float was for int: just below 2^63 its values lie 1024
    // apart, and kLongMax converts to 2^63. The last row, 2^32 + 0.5, shows that the result does
    // not pass through an int.
    const std::vector<Case> cases = {
        {9223372036854775808.0, kLongMax},  // 2^63
        {1e19, kLongMax},
        {-1e19, kLongMin},
        {-9223372036854775808.0, kLongMin},
        {9223372036854774784.0, 9223372036854774784LL},  // largest double below 2^63
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {Mathf::Infinity, kLongMax},
        {-2.5, -2},
        {4294967296.5, 4294967296LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::ToLong(c.value), c.expected);
    }
}

// The rounding helpers must keep the limits and the NaN rule of ToInt. 3e9 is a modest number but
// already past 2^31, about 2.147e9.
TEST(MathfConversion, RoundingToIntSaturates) {
    EXPECT_EQ(Mathf::RoundToInt(1e20f), kIntMax);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), kIntMin);
    EXPECT_EQ(Mathf::CeilToInt(3e9f), kIntMax);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(kNaN), 0);
    EXPECT_EQ(Mathf::CeilToInt(kNaN), 0);
}

TEST(MathfInterpolation, LerpClampsTButLerpUnclampedDoesNot) {
    struct Case {
        float a, b, t, clamped, unclamped;
    };
    const std::vector<Case> cases = {
        {0.0f, 10.0f, -1.0f, 0.0f, -10.0f},
        {0.0f, 10.0f, 2.0f, 10.0f, 20.0f},
        {0.0f, 10.0f, 0.25f, 2.5f, 2.5f},
        {10.0f, 0.0f, 1.5f, 0.0f, -5.0f},
        {-4.0f, 4.0f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
        // The reversed range shows the difference well: from 10 to 0 at t = 1.5, the clamped form
        // stops at 0 and the other goes on to 10 - 15 = -5.
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.clamped);
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
    }
}

TEST(MathfInterpolation, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    // A descending range works with the same formula: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, -5.0f), 0.0f);
    // With equal ends the formula would divide by zero, so the result is fixed at 0 even though 7
    // lies above the range.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
}

TEST(MathfInterpolation, SmoothStepEasesAtBothEnds) {
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    // 3t^2 - 2t^3 at 0.25 is 0.15625: slower than linear near the start.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    // Clamping t matters more here than in Lerp: at t = 5 the cubic gives 75 - 250 = -175, which
    // would put the result at -348.
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 5.0f), 4.0f);
}

TEST(MathfStepping, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
    // A step longer than the remaining distance lands exactly on the target, so repeated calls
    // settle instead of swinging around it.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);  // negative delta backs away
}

TEST(MathfAngles, WrappingTable) {
    struct Case {
        float a, b, expected;
    };
    // Repeat(t, length)
    for (const Case& c : std::vector<Case>{{7.0f, 5.0f, 2.0f}, {-1.0f, 5.0f, 4.0f},
                                           {5.0f, 5.0f, 0.0f}, {-10.0f, 5.0f, 0.0f},
                                           {370.0f, 360.0f, 10.0f}}) {
        SCOPED_TRACE(testing::Message() << "Repeat " << c.a << ", " << c.b);
        // The result lies from 0 up to but not including the length, so 5 wraps to 0. A negative
        // input wraps upwards, -1 to 4, where fmod would keep -1.
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected);
    }
    // PingPong(t, length)
    for (const Case& c : std::vector<Case>{{1.0f, 2.0f, 1.0f}, {3.0f, 2.0f, 1.0f},
                                           {4.0f, 2.0f, 0.0f}, {5.5f, 2.0f, 1.5f},
                                           {-1.0f, 2.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "PingPong " << c.a << ", " << c.b);
        // The value climbs to the length and falls back, with a period of twice the length. For
        // 5.5 and length 2, 5.5 - 4 = 1.5 is still on the climb; -1 wraps to 3, which is on the
        // way down at 1.
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected);
    }
    // DeltaAngle(current, target)
    for (const Case& c : std::vector<Case>{{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},
                                           {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
                                           {0.0f, 540.0f, 180.0f}, {720.0f, 90.0f, 90.0f},
                                           {-90.0f, 90.0f, 180.0f}}) {
        SCOPED_TRACE(testing::Message() << "DeltaAngle " << c.a << ", " << c.b);
        // The signed shortest turn: 10 to 350 is 340, which becomes 340 - 360 = -20. A half turn
        // is reported as +180 from either side, never as -180.
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected);
    }
}

TEST(MathfAngles, LerpAndMoveTowardsAngleTakeTheShortWayRound) {
    // The turn is +20 degrees, and half of it is added to 350. The result is not wrapped, so 360
    // is returned rather than 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.25f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 3.0f), -10.0f);  // t clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
    // The limit of 30 covers the whole 20 degree turn, so the target is returned as given, 10 and
    // not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfSign, ZeroCountsAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(5.0f), 1.0f);
    // NaN fails every ordered comparison, so it ends up on the negative side; callers cannot use
    // Sign to detect it.
    EXPECT_EQ(Mathf::Sign(kNaN), -1.0f);
}

TEST(MathfApproximately, RelativeToleranceWithAFloorNearZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance scales with the operands, so a gap of 0.5 passes at a million while 0.00001
    // fails at 1. Next to zero a relative tolerance vanishes, so a tiny fixed one takes over:
    // seven Epsilon pass, but 1e-40, tens of thousands of times Epsilon, does not.
    const std::vector<Case> cases = {
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},  // 1e-6 of a million is 1
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, Mathf::Epsilon * 7.0f, true},
        {0.0f, 1e-40f, false},
        {-3.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " ~ " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // Swapping the arguments must not change the answer, so the tolerance cannot depend on the
        // first one alone.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(MathfConstants, AnglesAndEpsilon) {
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // nothing smaller exists
    EXPECT_TRUE(Mathf::IsNaN(kNaN));
    EXPECT_FALSE(Mathf::IsNaN(Mathf::Infinity));
}

TEST(MathfMinMax, ListsAndTheEmptyList) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({4, 9, -2}), -2);
    EXPECT_EQ(Mathf::Max({4, 9, -2}), 9);
    // The element type is spelled out because empty braces carry none to choose between the float
    // and int overloads. An empty list gives 0 instead of reading a first element.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    // The positive counterpart of kIntMin is one more than kIntMax, so plain negation would
    // overflow.
    EXPECT_EQ(Mathf::Abs(kIntMin), kIntMax);  // saturates instead of overflowing
}

TEST(MathfSmoothDamp, ReachesTheTargetWithoutOvershooting) {
    for (float target : {10.0f, -10.0f}) {
        SCOPED_TRACE(target);
        float current = 0.0f;
        float velocity = 0.0f;
        // 600 frames of 1/60 second are ten seconds, many times the smoothing time of 0.3.
        // Velocity is updated through the reference and must survive from frame to frame, so it is
        // declared outside this loop.
        for (int frame = 0; frame < 600; ++frame) {
            const float next =
                Mathf::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            // Monotonic approach: never moves away from, or past, the target.
            ASSERT_LE(std::fabs(target - next), std::fabs(target - current));
            // Multiplying by the target makes one check serve both directions: for -10, a value of
            // -9 gives (-1) * (-10) = 10, while an overshoot to -11 gives -10 and fails.
            ASSERT_GE((target - next) * target, 0.0f);
            current = next;
        }
        EXPECT_NEAR(current, target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheApproach) {
    float current = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // The target is far enough away that the limit of 5, not the smoothing, governs the
        // motion.
        current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
    }
    // One second at no more than 5 units per second.
    EXPECT_GT(current, 3.0f);
    // The small margin absorbs rounding gathered over 60 additions. The lower bound above rules
    // out a value that barely moves.
    EXPECT_LE(current, 5.0f + 1e-3f);
}

TEST(MathfSmoothDamp, FastIncomingVelocityStopsAtTheTarget) {
    // Heading for the target at 50 units per second, one step would carry the
    // value well past it: it lands on the target and comes to rest instead.
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        float velocity = 50.0f * direction;
        // The direction doubles as the target, 1 or -1, so the overshoot check is exercised from
        // both sides. Uncorrected, 50 units per second for 0.1 seconds would cover up to 5 units.
        EXPECT_EQ(Mathf::SmoothDamp(0.0f, direction, velocity, 1.0f, Mathf::Infinity, 0.1f), direction);
        EXPECT_EQ(velocity, 0.0f);
    }
}

TEST(MathfSmoothDamp, ZeroDeltaTimeStaysPutAndKeepsVelocityFinite) {
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);

    velocity = 0.0f;
    // Already at the target with no time passing, a velocity worked out as distance over time
    // would be 0 / 0, a NaN that would spoil later frames through the reference.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
}

}  // namespace
}  // namespace engine
