/*
 * Checks two-component float vectors: normalising, approximate equality, angles, the geometric
 * helpers, operators and smoothed motion. Equality has a small tolerance, so most results can be
 * compared with == directly, while tests about tiny values look at the components. The smoothing
 * tests feed the same velocity variable back in from frame to frame, since the motion depends on
 * it.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(Vector2Normalize, TinyVectorsBecomeZero) {
    const Vector2 n = Vector2(5e-6f, 5e-6f).normalized();
    // Compared by component because == would accept the unnormalised 5e-6 as zero. The length here
    // is about 7e-6.
    EXPECT_EQ(n.x, 0.0f);
    EXPECT_EQ(n.y, 0.0f);
    EXPECT_EQ(Vector2(0.0f, -3.0f).normalized(), Vector2::down());
    Vector2 v(3.0f, 4.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector2(0.6f, 0.8f));
}

TEST(Vector2Equality, ToleratesDifferencesBelowAbout1e5) {
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.000005f, 1.0f));
    EXPECT_FALSE(Vector2(1.0f, 1.0f) == Vector2(1.0f, 1.0001f));
}

TEST(Vector2Angles, SignedAngleIsCounterClockwisePositive) {
    struct Case {
        Vector2 from, to;
        float signedAngle;
    };
    // Exactly opposite vectors give +180, not -180, and a zero vector gives 0 because it has no
    // direction. The unsigned angle is checked from the same rows as the absolute value.
    const std::vector<Case> cases = {
        {Vector2::right(), Vector2::up(), 90.0f},
        {Vector2::up(), Vector2::right(), -90.0f},
        {Vector2::right(), Vector2(-1.0f, -1.0f), -135.0f},
        {Vector2::right(), Vector2::left(), 180.0f},
        {Vector2::zero(), Vector2::up(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::fabs(c.signedAngle), 1e-4f);
    }
}

TEST(Vector2Geometry, LerpMoveTowardsClampReflectPerpendicular) {
    const Vector2 a(0.0f, 0.0f);
    const Vector2 b(6.0f, 8.0f);
    EXPECT_EQ(Vector2::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector2::LerpUnclamped(a, b, 1.5f), Vector2(9.0f, 12.0f));
    // The distance is 10, so a step of 5 goes halfway; the step of 11 below would pass b and stops
    // on it instead.
    EXPECT_EQ(Vector2::MoveTowards(a, b, 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector2::MoveTowards(a, b, 11.0f), b);
    EXPECT_EQ(Vector2::ClampMagnitude(b, 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -2.0f), Vector2::up()), Vector2(1.0f, 2.0f));
    // The length of the vector projected onto does not affect the result.
    EXPECT_EQ(Vector2::Project(Vector2(2.0f, 3.0f), Vector2::right() * 4.0f), Vector2(2.0f, 0.0f));
    EXPECT_EQ(Vector2::ProjectOnPlane(Vector2(2.0f, 3.0f), Vector2::right()), Vector2(0.0f, 3.0f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_FLOAT_EQ(Vector2::Distance(a, b), 10.0f);
}

TEST(Vector2Arithmetic, OperatorsAndIndexing) {
    Vector2 v(2.0f, -4.0f);
    EXPECT_EQ(0.5f * v, Vector2(1.0f, -2.0f));
    EXPECT_EQ(v / 2.0f, Vector2(1.0f, -2.0f));
    EXPECT_EQ(v * Vector2(3.0f, 0.5f), Vector2(6.0f, -2.0f));
    EXPECT_EQ(-v, Vector2(-2.0f, 4.0f));
    // The index operator returns a reference, so the write reaches y; an index past the last
    // component throws.
    v[1] = 9.0f;
    EXPECT_EQ(v.y, 9.0f);
    EXPECT_THROW(v[2], std::out_of_range);
    EXPECT_EQ(Vector2(-0.5f, 2.0f).ToString(), "(-0.50, 2.00)");
}

TEST(Vector2SmoothDamp, ArrivesWithoutOvershoot) {
    const Vector2 target(-3.0f, 7.0f);
    Vector2 current(5.0f, 5.0f);
    Vector2 velocity;
    float previous = Vector2::Distance(current, target);
    // Ten seconds of motion, or 50 times the smoothing time, leaves the remaining distance within
    // the tolerance of ==. The distance may stall but must not grow in any frame.
    for (int frame = 0; frame < 300; ++frame) {
        current = Vector2::SmoothDamp(current, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 30.0f);
        const float distance = Vector2::Distance(current, target);
        ASSERT_LE(distance, previous);
        previous = distance;
    }
    EXPECT_EQ(current, target);
}

TEST(Vector2SmoothDamp, FastIncomingVelocityStopsAtTheTarget) {
    // At 40 units per second a frame of 0.1 would cover 4 units, but the target is 1 away. The
    // result is held at the target and the velocity cleared, so the next frame does not carry on
    // past it.
    Vector2 velocity(0.0f, -40.0f);
    EXPECT_EQ(Vector2::SmoothDamp(Vector2::zero(), Vector2::down(), velocity, 1.0f, Mathf::Infinity, 0.1f),
              Vector2::down());
    EXPECT_EQ(velocity, Vector2::zero());
}

}  // namespace
}  // namespace engine
