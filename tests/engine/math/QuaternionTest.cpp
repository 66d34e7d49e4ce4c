/*
 * Pins down rotation quaternions mostly by what they do to vectors, since q and -q turn everything
 * alike although their components differ. The helpers at the top return an AssertionResult, so a
 * failing EXPECT_TRUE prints the values involved: one compares rotations by their effect on the
 * basis axes, one compares vectors and one compares degrees. Where a test uses == on quaternions
 * instead, it asks for more, because there the sign has to match too. The tests share no state, so
 * their order does not matter.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Two quaternions are the same rotation when they move the three axes to the same
// places; this also accepts q against -q.
testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f) {
    // Rotation is linear, so two quaternions that agree on the three basis axes agree on any other
    // vector too.
    for (const Vector3& axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        const Vector3 d = a * axis - b * axis;
        if (std::fabs(d.x) > tolerance || std::fabs(d.y) > tolerance || std::fabs(d.z) > tolerance) {
            return testing::AssertionFailure() << a << " and " << b << " move " << axis << " to "
                                               << a * axis << " and " << b * axis;
        }
    }
    return testing::AssertionSuccess();
}

// The tolerance bounds each component separately, not the length of the difference. It is
// absolute, so the default suits vectors of about unit size; callers with rougher maths pass a
// wider one.
testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    const Vector3 d = actual - expected;
    if (std::fabs(d.x) > tolerance || std::fabs(d.y) > tolerance || std::fabs(d.z) > tolerance) {
        return testing::AssertionFailure() << actual << " is not " << expected;
    }
    return testing::AssertionSuccess();
}

// Angles compared on the circle, so 359.9999 matches 0.
testing::AssertionResult SameAngles(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        // DeltaAngle takes the short way round, so an actual 330 matches an expected -30. The
        // tolerance is in degrees: 1e-3 is about 1.7e-5 radians, close to what the other two
        // helpers allow.
        if (std::fabs(Mathf::DeltaAngle(actual[i], expected[i])) > tolerance) {
            return testing::AssertionFailure() << "angles " << actual << " are not " << expected;
        }
    }
    return testing::AssertionSuccess();
}

// Each row states one turn twice, as Euler angles and as an angle about an axis, so a sign or
// handedness slip in either builder shows up on its own. Together the rows fix which way a
// positive angle turns about each axis.
TEST(QuaternionRotate, QuarterTurnsAboutEachAxis) {
    struct Case {
        Vector3 euler;
        Vector3 axis;
        Vector3 input;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        // Yaw: seen from above, clockwise.
        {{0, 90, 0}, Vector3::up(), Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::up(), Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::up(), Vector3::forward(), Vector3::left()},
        // Pitch: positive tips the nose down.
        {{90, 0, 0}, Vector3::right(), Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::right(), Vector3::up(), Vector3::forward()},
        // Roll: positive turns right into up.
        {{0, 0, 90}, Vector3::forward(), Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::forward(), Vector3::up(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " on " << c.input);
        const float angle = c.euler.x + c.euler.y + c.euler.z;  // only one is non-zero
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
        EXPECT_TRUE(Near(Quaternion::AngleAxis(angle, c.axis) * c.input, c.expected));
        // The axis itself stays put, and lengths are kept.
        EXPECT_TRUE(Near(Quaternion::AngleAxis(angle, c.axis) * (c.axis * 3.0f), c.axis * 3.0f));
    }
}

TEST(QuaternionEuler, AppliesZThenXThenY) {
    const std::vector<Vector3> triples = {
        {30, 45, 60}, {-20, 170, 5}, {80, -30, 200}, {10, 0, -90}, {0, 0, 0},
    };
    for (const Vector3& e : triples) {
        SCOPED_TRACE(e);
        // The rightmost factor reaches the vector first, so this product rolls about z, then
        // pitches about x, then yaws about y, all about the fixed world axes. With two or more
        // angles non-zero another order would in general be another rotation, which is why most of
        // the triples mix them.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), composed));
    }
}

// Rotations have many Euler descriptions, so the angles that come out need not be those that went
// in. Each row names the one description expected back.
TEST(QuaternionEuler, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // For {120, 0, 0}, forward pitches to (0, -0.87, -0.5). A pitch of 60 gives (0, -0.87, 0.5),
    // the yaw of 180 then flips z, and the roll of 180 sets the up direction right. At the poles
    // yaw and roll turn about the same line, so only their combination survives: 30 - 20 = 10
    // looking down, 30 + 20 = 50 looking up.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 200, 10}, {330, 200, 10}},
        {{10, -90, 0}, {10, 270, 0}},
        {{45, 0, 370}, {45, 0, 10}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89.5f, 359, 1}, {270.5f, 359, 1}},
        // Past the pole the same rotation is described with x back inside +-90.
        {{120, 0, 0}, {60, 180, 180}},
        // Looking straight down or up, all of the turn goes into y.
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 angles = q.eulerAngles();
        EXPECT_TRUE(SameAngles(angles, c.out));
        // Feeding the angles back in checks the row itself as well: a wrong expected triple could
        // match a wrong extraction, but the rebuilt rotation would then differ.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
    }
}

// Sweeps a grid instead of picked cases. The x steps land exactly on -90 and 90, so the poles are
// covered with many yaws and rolls. ASSERT is used inside the loops so that the first bad triple
// ends the test instead of flooding the log.
TEST(QuaternionEuler, EulerAnglesRebuildEveryRotationWithinRange) {
    int checked = 0;
    for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
        for (float y = -350.0f; y <= 360.0f; y += 47.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 33.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(e[i], 0.0f) << Vector3(x, y, z);
                    // The upper bound is strict, and rounding can break it: -1e-6f + 360.0f is
                    // exactly 360.0f, so adding a full turn to a tiny negative angle is not enough
                    // to stay in range.
                    ASSERT_LT(e[i], 360.0f) << Vector3(x, y, z);
                }
                // Pitch stays within 90 degrees of level, but is reported without negatives, so
                // the upward half shows as 270 to 360.
                ASSERT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e;
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q)) << Vector3(x, y, z);
                ++checked;
            }
        }
    }
    // Guards against loops that silently run too little after a change of bounds or steps. As
    // written they make 17 * 16 * 11 = 2992 checks.
    EXPECT_GT(checked, 1000);
}

TEST(QuaternionLookRotation, ForwardEndsUpAlongTheDirection) {
    // The list mixes axes, directions that are not unit length and one that is almost, but not
    // exactly, straight up. That last one leaves only a tiny sideways part from which to find the
    // local right.
    const std::vector<Vector3> directions = {
        Vector3::forward(), Vector3::back(),  Vector3::right(),          Vector3::left(),
        Vector3::up(),      Vector3::down(),  Vector3(1.0f, 2.0f, 3.0f), Vector3(-4.0f, -0.5f, 0.25f),
        Vector3(0.0f, 1.0f, 1e-4f),
    };
    for (const Vector3& d : directions) {
        SCOPED_TRACE(d);
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized()));
        EXPECT_FLOAT_EQ(Quaternion::Dot(q, q), 1.0f);
        // Unless looking straight up or down, the local up leans the world's way and
        // the local right stays level.
        if (std::fabs(d.normalized().y) < 0.99f) {
            EXPECT_GT((q * Vector3::up()).y, 0.0f);
            EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-6f);
        }
    }
    // With == a result of (0, 0, 0, -1) would fail here although it turns nothing, so this also
    // fixes the sign that comes back.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // A zero vector has no direction to look along; the answer is no rotation rather than NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Looking along up itself, the shortest turn from forward is used: pitch up
    // by 90, so the local up ends up pointing back.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::up(), Vector3::back()));
    // The factor of 3 shows that the length of the direction is ignored here too. Pitching down by
    // 90 carries up onto forward, the mirror of the case above.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down() * 3.0f) * Vector3::up(), Vector3::forward()));
}

// The look direction alone leaves the roll open, and the second argument settles it. A roll of +90
// takes up to left, so sending up to right needs -90.
TEST(QuaternionLookRotation, CustomUpSetsTheRoll) {
    const Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::forward()));
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 0, -90)));
}

TEST(QuaternionFromTo, TakesFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors have a zero cross product, so no axis can be had from it and one must be
    // chosen another way. The last row is close to that case without reaching it, where the cross
    // product is small and mostly rounding.
    const std::vector<Case> cases = {
        {Vector3::right(), Vector3::up()},
        {Vector3::forward(), Vector3::forward()},
        {Vector3::forward(), Vector3::back()},  // opposite: any half turn will do
        {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::down()},
        {Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 5.0f)},
        {Vector3(1.0f, 2.0f, 3.0f), Vector3(-3.0f, 0.5f, 1.0f)},
        {Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, -2.0f, -3.0001f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Wider than the default because of the nearly opposite pair, where little precision is
        // left in the axis.
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-4f));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
        // The shortest turn: as many degrees as there are between the directions.
        float angle;
        Vector3 axis;
        q.ToAngleAxis(angle, axis);
        // Near 0 and 180 degrees the cosine is flat: an error of 6e-8 in it is about 0.02 degrees,
        // so a tight bound would fail on rounding alone.
        EXPECT_NEAR(angle, Vector3::Angle(c.from, c.to), 0.05f);
    }
    // With no direction to start from there is nothing to turn, so the identity comes back.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionAlgebra, InverseUndoesAndProductsCompose) {
    const Quaternion a = Quaternion::Euler(30, -70, 15);
    const Quaternion b = Quaternion::AngleAxis(40, Vector3(1.0f, 1.0f, 0.0f));
    const Vector3 p(1.0f, -2.0f, 0.5f);
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity());
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * p), p));
    EXPECT_TRUE(Near((a * b) * p, a * (b * p)));  // b first, then a
    // Shows that the check above can tell the two orders apart: with these values, swapping a and
    // b moves p somewhere else.
    EXPECT_FALSE(Near((a * b) * p, (b * a) * p));

    Quaternion c = a;
    // Multiplies on the right, so the newly added rotation b acts before the a already held.
    c *= b;
    EXPECT_EQ(c, a * b);

    // Inverse also undoes a quaternion that is not unit length, exactly, not just
    // up to scale.
    const Quaternion scaled(a.x * 2.0f, a.y * 2.0f, a.z * 2.0f, a.w * 2.0f);
    // Doubling the components makes the squared length 4. Negating x, y and z alone would give a
    // product with w = 4, so Inverse has to divide by the squared length to reach 1.
    const Quaternion product = scaled * Quaternion::Inverse(scaled);
    EXPECT_NEAR(product.x, 0.0f, 1e-6f);
    EXPECT_NEAR(product.y, 0.0f, 1e-6f);
    EXPECT_NEAR(product.z, 0.0f, 1e-6f);
    EXPECT_NEAR(product.w, 1.0f, 1e-6f);
}

TEST(QuaternionAlgebra, EqualityNeedsTheSameSignButAngleDoesNot) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(SameRotation(q, negated));
    EXPECT_FALSE(q == negated);
    // Exactly zero, not merely close: the turret loop in RotateTowardsStepsByAtMostTheLimit ends
    // only when Angle returns 0.
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(180, Vector3::up())),
                180.0f, 1e-3f);
    // Measured across zero, not as 340. The half angles are 5 and 175, so the dot product is cos
    // 170 = -0.985; dropping its sign gives a half difference of 10, doubled to 20.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::identity() != Quaternion::Euler(0, 1, 0));
}

TEST(QuaternionAlgebra, NormalizedAndAngleAxisEdgeCases) {
    // There is no length to divide by, so the fallback is a usable rotation instead of NaN
    // components.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    const Quaternion n = Quaternion(0, 0, 3, 4).normalized();
    EXPECT_FLOAT_EQ(n.z, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    // A long axis gives the same rotation as the unit one.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::up() * 7.0f), Quaternion::AngleAxis(45, Vector3::up()));

    float angle;
    Vector3 axis;
    // The axis has length 5, so it comes back divided by 5 while the angle is unaffected.
    Quaternion::AngleAxis(135, Vector3(0.0f, -3.0f, 4.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 135.0f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3(0.0f, -0.6f, 0.8f)));
    // A zero turn has no axis of its own. Both outputs are still written, with right as the
    // conventional axis, so nothing from the previous call remains.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
}

TEST(QuaternionInterpolation, SlerpAndLerpFollowTheShortArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // At one half a straight blend and a constant-speed one agree by symmetry; at one third they
    // do not. Blending the components and renormalising would give about 29.3 degrees instead of
    // 30.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f / 3.0f), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));   // clamped
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));   // clamped
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));

    // 270 degrees one way is 90 the other: halfway is -45, not 135.
    const Quaternion longWay = Quaternion::AngleAxis(270, Vector3::up());
    // The half angle of 270 is 135, which puts the dot product with the identity at -0.707. A
    // negative dot means one end has to change sign before blending, or the path takes the long
    // arc.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, longWay, 0.5f), Quaternion::Euler(0, -45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, longWay, 0.5f), Quaternion::Euler(0, -45, 0)));

    // Results stay unit length, even between nearly equal rotations.
    const Quaternion close = Quaternion::Euler(0, 0.01f, 0);
    // The half angle here is 0.005 degrees, whose cosine rounds to exactly 1.0f. The usual slerp
    // weights would then divide by the sine of zero, so this distance needs its own treatment.
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Slerp(a, close, 0.3f), Quaternion::Slerp(a, close, 0.3f)), 1.0f,
                1e-6f);
    // Still a real check despite the small numbers: 0.005 degrees moves an axis tip by about
    // 8.7e-5, well above the 1e-5 tolerance.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, close, 0.5f), Quaternion::Euler(0, 0.005f, 0)));
}

TEST(QuaternionInterpolation, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0)));
    // A step larger than the remaining angle lands on the target and does not overshoot; == also
    // demands the target's own sign.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0f), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);

    // Turning a turret a few degrees a frame gets there and stays there.
    Quaternion turret = from;
    int frames = 0;
    // The frame cap turns a step that never quite arrives into a failed count below instead of an
    // endless loop.
    while (Quaternion::Angle(turret, to) > 0.0f && frames < 100) {
        turret = Quaternion::RotateTowards(turret, to, 7.0f);
        ++frames;
    }
    // Twelve full steps cover 84 degrees and the thirteenth only the last 6.
    EXPECT_EQ(frames, 13);  // ceil(90 / 7)
    EXPECT_TRUE(SameRotation(turret, to));
}

// The order is x, y, z, w, as the identity's trailing 1 shows. The values are exact in binary, so
// no rounding enters the text.
TEST(QuaternionText, FiveDecimals) {
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(Quaternion(0.5f, -0.25f, 0.125f, 1.0f).ToString(), "(0.50000, -0.25000, 0.12500, 1.00000)");
}

}  // namespace
}  // namespace engine
