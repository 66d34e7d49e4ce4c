/*
 * Checks an axis-aligned box that can be described by centre and full size or by its two corners.
 * The tests build small boxes, often the one reaching from -1 to 1 on each axis, then grow, query
 * or compare them against corners worked out by hand. Boundaries are inclusive throughout: a point
 * on a face is contained, and boxes sharing a face intersect.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(BoundsShape, BuiltFromCentreAndFullSize) {
    const Bounds b(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.extents(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(b.size(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 4.0f, 6.0f));

    Bounds c;
    c.SetMinMax(Vector3(-1.0f, -1.0f, -1.0f), Vector3(3.0f, 1.0f, 5.0f));
    // The centre is the midpoint of the corners, on x (-1 + 3) / 2 = 1, and the extent is half
    // their distance, (3 + 1) / 2 = 2.
    EXPECT_EQ(c.center(), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(c.extents(), Vector3(2.0f, 1.0f, 3.0f));
    c.SetMax(Vector3(5.0f, 1.0f, 5.0f));  // the min corner stays
    EXPECT_EQ(c.min(), Vector3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(c.size(), Vector3(6.0f, 2.0f, 6.0f));
    // The amount is added to the full size, so each face moves out by half of it: x goes from 6 to
    // 8 while the centre stays at 2.
    c.Expand(2.0f);
    EXPECT_EQ(c.size(), Vector3(8.0f, 4.0f, 8.0f));
    EXPECT_EQ(c.center(), Vector3(2.0f, 0.0f, 2.0f));
}

TEST(BoundsContains, InclusiveOnEveryFace) {
    const Bounds b(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    struct Case {
        Vector3 point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 0.0f}, true},   {{1.0f, 1.0f, 1.0f}, true},    {{-1.0f, -1.0f, -1.0f}, true},
        {{1.0f, 0.0f, 0.0f}, true},   {{1.001f, 0.0f, 0.0f}, false}, {{0.0f, -1.001f, 0.0f}, false},
        {{0.0f, 0.0f, 1.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(b.Contains(c.point), c.inside);
    }
}

TEST(BoundsEncapsulate, GrowsJustEnough) {
    Bounds b(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    b.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));  // already inside
    EXPECT_EQ(b, Bounds(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f)));
    // Each axis grows by itself: max x rises from 1 to 3, min z drops from -1 to -2, and y is
    // untouched.
    b.Encapsulate(Vector3(3.0f, 0.0f, -2.0f));
    EXPECT_EQ(b.min(), Vector3(-1.0f, -1.0f, -2.0f));
    EXPECT_EQ(b.max(), Vector3(3.0f, 1.0f, 1.0f));
    EXPECT_TRUE(b.Contains(Vector3(3.0f, 0.0f, -2.0f)));

    // This box spans 9.5 to 10.5 on y, so its far edge, not its centre, sets the new maximum.
    b.Encapsulate(Bounds(Vector3(0.0f, 10.0f, 0.0f), Vector3(1.0f, 1.0f, 1.0f)));
    EXPECT_EQ(b.max(), Vector3(3.0f, 10.5f, 1.0f));
    EXPECT_EQ(b.min(), Vector3(-1.0f, -1.0f, -2.0f));
}

TEST(BoundsIntersects, TouchingCountsSeparatedDoesNot) {
    const Bounds b(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(1.5f, 0.0f, 0.0f), Vector3::one())));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));  // faces touch
    EXPECT_TRUE(b.Intersects(Bounds(Vector3::zero(), Vector3(0.1f, 0.1f, 0.1f))));          // inside
    // One separated axis is enough to part the boxes: this one starts at z = 2.1 - 1 = 1.1, beyond
    // the face at 1.
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(0.0f, 0.0f, 2.1f), Vector3(2.0f, 2.0f, 2.0f))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.0f, 3.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));
}

TEST(BoundsDistance, ClosestPointAndSquaredDistance) {
    const Bounds b(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, -0.5f, 0.0f)), Vector3(0.5f, -0.5f, 0.0f));
    EXPECT_EQ(b.SqrDistance(Vector3(0.5f, -0.5f, 0.0f)), 0.0f);
    // Each coordinate is clamped into the box, 4 to 1 and 5 to 1. The remaining offsets of 3 and 4
    // give 9 + 16 = 25 below.
    EXPECT_EQ(b.ClosestPoint(Vector3(4.0f, 0.0f, 5.0f)), Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4.0f, 0.0f, 5.0f)), 25.0f);
    EXPECT_EQ(b.ToString(), "Center: (0.00, 0.00, 0.00), Extents: (1.00, 1.00, 1.00)");
}

}  // namespace
}  // namespace engine
