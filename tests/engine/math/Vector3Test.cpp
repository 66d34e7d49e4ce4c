/*
 * Covers three-component float vectors, from the handedness of the axes to smoothed motion over
 * many frames. Equality is approximate, so tests that care about exact zeros compare components
 * instead. Degenerate input is part of the contract throughout: zero or tiny vectors give a
 * defined result rather than NaN, and bad indices throw. Conversions to and from the two-component
 * type are implicit, and one test exercises them through a plain function argument.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
namespace {

// Vector3 takes any Vector2 where it expects itself.
float LengthOf(const Vector3& v) { return v.magnitude(); }

// Fixes the cyclic order right, up, forward: crossing two neighbours in that order gives the
// third, and swapping them flips the sign. Turning directions elsewhere depend on this.
TEST(Vector3Basis, LeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
    EXPECT_EQ(-Vector3::left(), Vector3::right());
    EXPECT_EQ(-Vector3::down(), Vector3::up());
}

TEST(Vector3Equality, ToleratesDifferencesBelowAbout1e5) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_TRUE(a == Vector3(1.000005f, 2.0f, 3.0f));
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.0001f));
    // A difference of 2e-5 already counts as different, which together with the 5e-6 case above
    // brackets the cut-off.
    EXPECT_TRUE(a != Vector3(1.0f, 2.00002f, 3.0f));
}

TEST(Vector3Normalize, TinyVectorsBecomeZero) {
    const Vector3 tiny(1e-6f, -2e-6f, 3e-6f);
    const Vector3 n = tiny.normalized();
    // Checked by component because == against zero would also accept the input itself, whose
    // length is only about 3.7e-6.
    EXPECT_EQ(n.x, 0.0f);
    EXPECT_EQ(n.y, 0.0f);
    EXPECT_EQ(n.z, 0.0f);

    // Just above the 1e-5 cut-off it still normalises.
    const Vector3 small = Vector3(2e-5f, 0.0f, 0.0f).normalized();
    EXPECT_FLOAT_EQ(small.x, 1.0f);

    Vector3 v(0.0f, 3.0f, 4.0f);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.y, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
    EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
}

TEST(Vector3Interpolation, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0.0f, 10.0f, -2.0f);
    const Vector3 b(4.0f, 0.0f, 2.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(1.0f, 7.5f, -1.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // At t = 2 the full difference (4, -10, 4) is added twice, giving (8, -10, 6) from (0, 10,
    // -2).
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(8.0f, -10.0f, 6.0f));
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, -1.0f), Vector3(-4.0f, 20.0f, -6.0f));
}

TEST(Vector3Stepping, MoveTowardsStepsByTheDeltaAndNeverPasses) {
    const Vector3 from(0.0f, 0.0f, 0.0f);
    const Vector3 to(3.0f, 0.0f, 4.0f);
    // The target is 5 away, so a step of 1 covers a fifth of (3, 0, 4).
    EXPECT_EQ(Vector3::MoveTowards(from, to, 1.0f), Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(Vector3::MoveTowards(from, to, 5.0f), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 50.0f), to);
    // Zero distance has no direction to step in; the target comes back instead of a division by
    // zero.
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1.0f), to);
    // A negative step moves directly away from the target.
    EXPECT_EQ(Vector3::MoveTowards(from, to, -1.0f), Vector3(-0.6f, 0.0f, -0.8f));
}

TEST(Vector3Angles, UnsignedAndSigned) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // The last row points along x, so plain geometry would say 90. Its squared length of 1e-40
    // lies below the normal float range, so it is treated like a zero vector and gives 0.
    const std::vector<Case> cases = {
        {Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::right(), Vector3::left(), 180.0f},
        {Vector3::forward() * 5.0f, Vector3::forward() * 0.1f, 0.0f},
        {Vector3(1.0f, 1.0f, 0.0f), Vector3::right(), 45.0f},
        {Vector3::zero(), Vector3::up(), 0.0f},
        {Vector3(1e-20f, 0.0f, 0.0f), Vector3::up(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
    }
    // Seen from above (axis up), forward to right is a positive turn.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    // Swapping the two directions flips only the sign.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-4f);
}

TEST(Vector3Projection, ProjectProjectOnPlaneReflectClamp) {
    const Vector3 v(2.0f, 3.0f, -1.0f);
    EXPECT_EQ(Vector3::Project(v, Vector3::up() * 5.0f), Vector3(0.0f, 3.0f, 0.0f));
    // With no axis to project on, this part is zero and ProjectOnPlane below returns v whole, so
    // the two still add up to the vector.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up() * 3.0f), Vector3(2.0f, 0.0f, -1.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
    // The two parts add back up to the vector.
    const Vector3 n(1.0f, 2.0f, 2.0f);
    // Here v.n = 6 and n.n = 9, so the projection is two thirds of n, (0.67, 1.33, 1.33), and the
    // plane part is (1.33, 1.67, -2.33).
    EXPECT_EQ(Vector3::Project(v, n) + Vector3::ProjectOnPlane(v, n), v);

    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.5f), Vector3::up()), Vector3(1.0f, 1.0f, 0.5f));

    // A length of 5 cut to 2.5 halves each component and keeps the direction; a limit above the
    // length changes nothing.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 3.0f, 4.0f), 2.5f), Vector3(0.0f, 1.5f, 2.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 3.0f, 4.0f), 6.0f), Vector3(0.0f, 3.0f, 4.0f));
}

TEST(Vector3Arithmetic, ComponentWiseAndScalarOperators) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(v * Vector3(2.0f, 0.5f, -1.0f), Vector3(2.0f, 1.0f, -3.0f));
    EXPECT_EQ(v / Vector3(2.0f, 4.0f, 3.0f), Vector3(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2.0f, 0.5f, -1.0f)), Vector3(2.0f, 1.0f, -3.0f));
    // The four steps run on the same v: (2, 3, 4), then (4, 6, 8), then (3, 5, 7), and last (1.5,
    // 2.5, 3.5).
    v += Vector3::one();
    v *= 2.0f;
    v -= Vector3(1.0f, 1.0f, 1.0f);
    v /= 2.0f;
    EXPECT_EQ(v, Vector3(1.5f, 2.5f, 3.5f));
    // Each component is chosen separately, so the result can equal neither input.
    EXPECT_EQ(Vector3::Min(Vector3(1.0f, 5.0f, -2.0f), Vector3(3.0f, 0.0f, -1.0f)), Vector3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(Vector3::Max(Vector3(1.0f, 5.0f, -2.0f), Vector3(3.0f, 0.0f, -1.0f)), Vector3(3.0f, 5.0f, -1.0f));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 4.0f, 5.0f)), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 0.5f, 2.0f)), 6.0f);
}

TEST(Vector3Indexing, ReadsWritesAndRejectsBadIndices) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    // The const view selects the read-only overload, which needs its own check; the last line
    // shows it rejects negative indices as well.
    EXPECT_EQ(std::as_const(v)[0], 1.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(std::as_const(v)[-1], std::out_of_range);
}

TEST(Vector3Conversion, ToAndFromVector2) {
    const Vector3 lifted = Vector2(1.0f, 2.0f);
    EXPECT_EQ(lifted.x, 1.0f);
    EXPECT_EQ(lifted.y, 2.0f);
    EXPECT_EQ(lifted.z, 0.0f);
    // The narrowing drops z without a cast, so passing a Vector3 where a Vector2 is wanted
    // compiles silently.
    const Vector2 flat = Vector3(4.0f, 5.0f, 6.0f);
    EXPECT_EQ(flat, Vector2(4.0f, 5.0f));
    EXPECT_FLOAT_EQ(LengthOf(Vector2(3.0f, 4.0f)), 5.0f);
}

TEST(Vector3Text, TwoDecimals) {
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToString(), "(1.00, 2.00, 3.00)");
    // 2.125 is exact in binary and lies halfway between two results; it prints as 2.12 because the
    // tie goes to the even digit.
    EXPECT_EQ(Vector3(-0.5f, 2.125f, 1000.0f).ToString(), "(-0.50, 2.12, 1000.00)");
    std::ostringstream os;
    os << Vector3::up();
    EXPECT_EQ(os.str(), "(0.00, 1.00, 0.00)");
}

TEST(Vector3SmoothDamp, ArrivesWithoutOvershootAndHonoursMaxSpeed) {
    const Vector3 target(10.0f, -4.0f, 2.0f);
    Vector3 current = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    float previousDistance = Vector3::Distance(current, target);
    // Ten seconds, or 40 smoothing times. Velocity is passed by reference and carries the motion
    // from one frame to the next.
    for (int frame = 0; frame < 600; ++frame) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        const float distance = Vector3::Distance(current, target);
        ASSERT_LE(distance, previousDistance);
        previousDistance = distance;
    }
    EXPECT_LT(previousDistance, 1e-3f);

    current = Vector3::zero();
    // Without this reset the second run would start with whatever velocity the first one left.
    velocity = Vector3::zero();
    for (int frame = 0; frame < 30; ++frame) {
        // The target lies on a diagonal, so the cap has to limit the length of the motion.
        // Limiting each axis to 2 separately would allow about 1.41 units in the half second.
        current = Vector3::SmoothDamp(current, Vector3(100.0f, 0.0f, 100.0f), velocity, 0.1f, 2.0f,
                                      1.0f / 60.0f);
    }
    EXPECT_LE(current.magnitude(), 1.0f + 1e-3f);  // half a second at 2 units per second
    // The lower bound keeps a vector that barely moves from passing the speed check.
    EXPECT_GT(current.magnitude(), 0.5f);
}

TEST(Vector3SmoothDamp, FastIncomingVelocityStopsAtTheTarget) {
    const Vector3 target(1.0f, 0.0f, 1.0f);
    // Each axis would cover 5 units in this frame while the target is 1 away, so the overshoot
    // guard has to act.
    Vector3 velocity(50.0f, 0.0f, 50.0f);
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero(), target, velocity, 1.0f, Mathf::Infinity, 0.1f), target);
    EXPECT_EQ(velocity, Vector3::zero());
}

}  // namespace
}  // namespace engine
