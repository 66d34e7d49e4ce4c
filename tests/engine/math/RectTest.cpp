/*
 * Fixes the edge rules of a rectangle given by a corner and a size: the min edges belong to it and
 * the max edges do not, which lets neighbouring tiles share a border without both claiming it.
 * Containment and overlap follow that rule, and negative sizes count only when the caller asks for
 * them. The accessor test changes one rectangle step by step, so there each expectation builds on
 * the one before.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
namespace {

TEST(RectContains, MinEdgesInsideMaxEdgesOutside) {
    const Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{0.0f, 0.0f}, true},         // min corner
        {{5.0f, 0.0f}, true},         // bottom edge
        {{0.0f, 2.5f}, true},         // left edge
        {{10.0f, 2.5f}, false},       // right edge
        {{5.0f, 5.0f}, false},        // top edge
        {{10.0f, 5.0f}, false},       // max corner
        {{9.999f, 4.999f}, true},
        {{-0.001f, 2.5f}, false},
        {{5.0f, -0.001f}, false},
        {{5.0f, 2.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    EXPECT_TRUE(r.Contains(Vector3(1.0f, 1.0f, -50.0f)));  // z is ignored
}

TEST(RectContains, TilesClaimEachPointOnce) {
    const Rect left(0.0f, 0.0f, 1.0f, 1.0f);
    const Rect right(1.0f, 0.0f, 1.0f, 1.0f);
    const Rect above(0.0f, 1.0f, 1.0f, 1.0f);
    // Values stop short of 1 because at (1, 1) neither tile of a pair would hold the point, and
    // the comparison for exactly one owner would fail.
    for (float t : {0.0f, 0.3f, 0.999f}) {
        const Vector2 sharedX(1.0f, t);
        EXPECT_NE(left.Contains(sharedX), right.Contains(sharedX)) << t;
        const Vector2 sharedY(t, 1.0f);
        EXPECT_NE(left.Contains(sharedY), above.Contains(sharedY)) << t;
    }
}

TEST(RectContains, NegativeSizeNeedsAllowInverse) {
    const Rect flipped(10.0f, 5.0f, -10.0f, -5.0f);
    const Vector2 middle(5.0f, 2.5f);
    // The one-argument form behaves like passing false, so a flipped rectangle contains nothing by
    // default.
    EXPECT_FALSE(flipped.Contains(middle));
    EXPECT_FALSE(flipped.Contains(middle, false));
    EXPECT_TRUE(flipped.Contains(middle, true));
    // The corner at x, y is now the inclusive max; the far corner is excluded.
    EXPECT_TRUE(flipped.Contains(Vector2(10.0f, 5.0f), true));
    EXPECT_FALSE(flipped.Contains(Vector2(0.0f, 0.0f), true));
}

TEST(RectOverlaps, TouchingIsNotOverlapping) {
    const Rect r(0.0f, 0.0f, 4.0f, 4.0f);
    EXPECT_TRUE(r.Overlaps(Rect(3.0f, 3.0f, 4.0f, 4.0f)));
    EXPECT_TRUE(r.Overlaps(Rect(1.0f, 1.0f, 1.0f, 1.0f)));   // inside
    EXPECT_TRUE(Rect(1.0f, 1.0f, 1.0f, 1.0f).Overlaps(r));   // and the other way
    EXPECT_FALSE(r.Overlaps(Rect(4.0f, 0.0f, 2.0f, 4.0f)));  // shares an edge
    EXPECT_FALSE(r.Overlaps(Rect(0.0f, -3.0f, 4.0f, 3.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(5.0f, 5.0f, 1.0f, 1.0f)));

    // Overlaps r only in the square from 3 to 4, and only once the negative size is read
    // backwards.
    const Rect flipped(6.0f, 6.0f, -3.0f, -3.0f);  // covers 3..6
    EXPECT_FALSE(r.Overlaps(flipped));
    EXPECT_TRUE(r.Overlaps(flipped, true));
}

TEST(RectAccessors, EdgesCentreAndSetters) {
    Rect r = Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f);
    EXPECT_EQ(r, Rect(1.0f, 2.0f, 4.0f, 6.0f));
    EXPECT_EQ(r.center(), Vector2(3.0f, 5.0f));
    EXPECT_EQ(r.min(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(r.max(), Vector2(5.0f, 8.0f));
    EXPECT_EQ(r.size(), Vector2(4.0f, 6.0f));
    EXPECT_EQ(r.position(), Vector2(1.0f, 2.0f));

    // Moving one edge resizes instead of shifting: x goes from 1 to 0 and the width grows from 4
    // to 5.
    r.SetXMin(0.0f);  // keeps the right edge
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.width, 5.0f);
    r.SetYMax(10.0f);  // keeps the bottom edge
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.height, 8.0f);
    // Half of 5 by 8 is subtracted from the centre, giving the corner (-2.5, -4).
    r.SetCenter(Vector2::zero());  // keeps the size
    EXPECT_EQ(r, Rect(-2.5f, -4.0f, 5.0f, 8.0f));
    // The top edge stays at 4, so raising the bottom from -4 to 0 halves the height.
    r.SetYMin(0.0f);
    EXPECT_EQ(r, Rect(-2.5f, 0.0f, 5.0f, 4.0f));
    // The second vector is a size, not the opposite corner.
    EXPECT_EQ(Rect(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)).ToString(),
              "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

}  // namespace
}  // namespace engine
