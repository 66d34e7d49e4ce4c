#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ScratchList.h"

namespace {
struct Tag {};
using List = engine::ScratchList<int, Tag>;

// A walk that runs again inside itself: each depth fills its own list, the outer one is
// left as it was, and a list comes back empty with its capacity for the next borrow.
void Walk(int depth, std::vector<const std::vector<int>*>& seen) {
    List list;
    for (int i = 0; i < 100; ++i) list->push_back(depth);
    seen.push_back(&*list);
    if (depth < 3) Walk(depth + 1, seen);
    ASSERT_EQ(100u, list->size());
    for (int v : *list) ASSERT_EQ(depth, v) << "a nested borrow wrote into this one";
}
}  // namespace

TEST(ScratchListTest, NestedBorrowsGetTheirOwnListsAndReturnThemEmpty) {
    std::vector<const std::vector<int>*> first;
    Walk(0, first);
    ASSERT_EQ(4u, first.size());
    for (size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i - 1], first[i]);

    std::vector<const std::vector<int>*> second;
    Walk(0, second);
    EXPECT_EQ(first, second) << "the same lists are lent again";
    List again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
}
