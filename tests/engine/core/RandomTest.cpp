/*
 * Checks that Random repeats its sequence for a given seed and keeps to its range limits.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

TEST(Random, SameSeedSameSequence) {
    engine::Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(engine::Random::Range(0, 1000));
    engine::Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), a[i]);
}

TEST(Random, IntRangeExcludesTheTopAndFloatRangeIncludesBothEnds) {
    engine::Random::InitState(7);
    std::set<int> seen;
    // With 2000 draws from three values, missing one would be all but impossible in a uniform
    // generator.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty int range returns its lower bound, although the top is otherwise excluded.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
}
