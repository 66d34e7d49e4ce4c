/*
 * Tests a pool that owns idle objects and a list that draws its elements from such a pool. Items
 * report their hook calls to a global journal, and the tests compare that journal with the list's
 * content to fix the order of events. Add and Insert pull an object, and removing or clearing
 * pushes it back, so pointers seen earlier return in reverse order. Failing calls are checked for
 * what they leave behind as well as for the exception.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/InvalidOperationException.h"
#include "game/foundation/framework/ObjectPool.h"
#include "game/foundation/framework/PoolableList.h"

namespace {

struct Item;

// What the items' hooks saw, in order.
struct Journal {
    std::vector<std::string> calls;
    std::function<bool(const Item*)> inList;  // asks the list under test
    // Filled in step with the pushes, but just while inList is set.
    std::vector<bool> inListAtPush;
};
// Global because the pool creates the items itself and gives them no link to the running test.
// SetUp empties it.
Journal g_journal;

struct Item : Kov::IPoolabeObject {
    // Numbers the items in order of creation and doubles as the count of objects made. SetUp sets
    // it back to 0, so ids start at 1 in each test.
    static inline int made = 0;
    int id = ++made;
    bool throwOnPush = false;

    void OnPull() override { g_journal.calls.push_back("pull " + std::to_string(id)); }
    void OnPush() override {
        // Throws before anything is noted, so a failed push leaves no entry in the journal.
        if (throwOnPush) throw std::runtime_error("push failed");
        g_journal.calls.push_back("push " + std::to_string(id));
        if (g_journal.inList) g_journal.inListAtPush.push_back(g_journal.inList(this));
    }
};

class PoolableListTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = {};
        Item::made = 0;
    }
};

TEST_F(PoolableListTest, AnObjectPoolMakesWhenEmptyAndReusesLastInFirstOut) {
    Kov::ObjectPool<Item> pool;
    auto a = pool.Pull();
    auto b = pool.Pull();
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 2);
    // The pointer is taken before ownership moves into the pool, since b is empty afterwards.
    Item* rawB = b.get();
    pool.Push(std::move(a));
    pool.Push(std::move(b));
    EXPECT_EQ(pool.idleCount(), 2);
    EXPECT_EQ(pool.Pull().get(), rawB);
    EXPECT_EQ(g_journal.calls, (std::vector<std::string>{"pull 1", "pull 2", "push 1", "push 2", "pull 2"}));
}

// Elements must come from the list's own pool, so the overloads taking a finished item throw and
// name the call to use. The count stays at 1, so nothing was added before the throw.
TEST_F(PoolableListTest, ElementsFromOutsideAreRefused) {
    Kov::PoolableList<Item> list;
    list.Add();
    try {
        list.Add(std::make_unique<Item>());
        FAIL() << "Add(item) must fail";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Use Add()");
    }
    try {
        list.Insert(0, std::make_unique<Item>());
        FAIL() << "Insert(index, item) must fail";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Use Insert(index)");
    }
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.IsReadOnly());
}

// Clearing pushes 1, 2, 3, which leaves 3 on top, so the next adds return 3, 2, 1. The made count
// of 3 proves that no new object was needed.
TEST_F(PoolableListTest, ClearPushesInListOrderAndAddGetsThemBackReversed) {
    Kov::PoolableList<Item> list;
    std::array<Item*, 3> added = {list.Add(), list.Add(), list.Add()};
    g_journal.calls.clear();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(g_journal.calls, (std::vector<std::string>{"push 1", "push 2", "push 3"}));
    EXPECT_EQ(list.Add(), added[2]);
    EXPECT_EQ(list.Add(), added[1]);
    EXPECT_EQ(list.Add(), added[0]);
    EXPECT_EQ(Item::made, 3);
}

// A push hook that looks at the list gets different answers: Remove takes the element out first
// (false), RemoveAt pushes while it is still there (true). Code in OnPush that asks the list
// depends on this order.
TEST_F(PoolableListTest, RemovePushesAfterTheElementLeftAndRemoveAtWhileItIsStillIn) {
    Kov::PoolableList<Item> list;
    g_journal.inList = [&list](const Item* item) { return list.Contains(item); };
    Item* a = list.Add();
    Item* b = list.Add();
    Item* c = list.Add();
    EXPECT_TRUE(list.Remove(b));
    EXPECT_FALSE(list.Remove(b));
    list.RemoveAt(0);
    EXPECT_EQ(g_journal.inListAtPush, (std::vector<bool>{false, true}));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], c);
    EXPECT_EQ(list.IndexOf(a), -1);
    EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
    // The function refers to the local list, while the journal outlives it. It is dropped here,
    // before the list goes away.
    g_journal.inList = nullptr;
}

TEST_F(PoolableListTest, InsertPlacesANewElementAndABadIndexCostsNothing) {
    Kov::PoolableList<Item> list;
    Item* a = list.Add();
    Item* first = list.Insert(0);
    EXPECT_EQ(list.IndexOf(first), 0);
    EXPECT_EQ(list.IndexOf(a), 1);
    // With two elements the valid positions are 0 to 2. The index is checked before an object is
    // taken, so the made count stays at 2.
    EXPECT_THROW(list.Insert(3), std::out_of_range);
    EXPECT_EQ(Item::made, 2);

    std::array<Item*, 4> copy{};
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], first);
    EXPECT_EQ(copy[2], a);
    // Two elements from index 3 would need five slots in an array of four. That is an invalid
    // argument, whereas a negative index is out of range.
    EXPECT_THROW(list.CopyTo(copy, 3), std::invalid_argument);
    EXPECT_THROW(list.CopyTo(copy, -1), std::out_of_range);
}

TEST_F(PoolableListTest, SettingAnElementBypassesThePool) {
    Kov::PoolableList<Item> list;
    Item* a = list.Add();
    g_journal.calls.clear();
    auto outsider = std::make_unique<Item>();
    Item* rawOutsider = outsider.get();
    // Set swaps ownership: the list takes the new item and the caller receives the old one. No
    // hook runs and nothing goes to the pool, so keeping or freeing the old item is up to the
    // caller.
    std::unique_ptr<Item> old = list.Set(0, std::move(outsider));
    EXPECT_EQ(old.get(), a);
    EXPECT_EQ(list[0], rawOutsider);
    EXPECT_TRUE(g_journal.calls.empty());
    EXPECT_EQ(list.idleCount(), 0);
    EXPECT_THROW(list.Set(0, nullptr), std::invalid_argument);
}

TEST_F(PoolableListTest, AnEnumerationFailsOnceTheListHasChanged) {
    Kov::PoolableList<Item> list;
    list.Add();
    list.Add();
    list.Add();

    std::vector<int> seen;
    for (Item* item : list) seen.push_back(item->id);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    auto removeDuringLoop = [&] {
        // The removal itself succeeds; it is the next advance that notices the change and throws.
        // That is why one element is gone and two are left.
        for (Item* item : list) list.Remove(item);
    };
    try {
        removeDuringLoop();
        FAIL() << "the loop must fail";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "InvalidOperation_EnumFailedVersion");
    }
    EXPECT_EQ(list.Count(), 2);

    auto e = list.GetEnumerator();
    EXPECT_TRUE(e.MoveNext());
    EXPECT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    // Past the end Current is null, and Reset brings the enumerator back to the start as long as
    // the list is unchanged.
    EXPECT_EQ(e.Current(), nullptr);
    EXPECT_FALSE(e.MoveNext());  // stays at the end
    e.Reset();
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), list[0]);
    list[0]->id = 42;  // changing an element is not a change of the list
    EXPECT_TRUE(e.MoveNext());
    list.Add();
    // Once an element has been added, the enumerator cannot be revived: Reset throws as well, and
    // a new one has to be requested.
    EXPECT_THROW(e.MoveNext(), InvalidOperationException);
    EXPECT_THROW(e.Reset(), InvalidOperationException);
}

// Each element leaves the list as its push succeeds. a is back in the pool, b fails and stays with
// c behind it, so no item is lost or held twice, and the next Add returns a.
TEST_F(PoolableListTest, AFailingPushDuringClearKeepsTheListConsistent) {
    Kov::PoolableList<Item> list;
    Item* a = list.Add();
    Item* b = list.Add();
    Item* c = list.Add();
    b->throwOnPush = true;
    EXPECT_THROW(list.Clear(), std::runtime_error);
    ASSERT_EQ(list.Count(), 2);  // the first went back, the failing one and the rest stay
    EXPECT_EQ(list[0], b);
    EXPECT_EQ(list[1], c);
    EXPECT_EQ(list.Add(), a);
}

}  // namespace

// A primed pool holds twice the most objects it has had out at once and eight more at least,
// the new ones below the idle ones; priming again without a higher peak adds nothing.
TEST_F(PoolableListTest, APrimedPoolGrowsPastItsPeakBelowTheIdleObjects) {
    Kov::ObjectPool<Item> pool;
    std::vector<std::unique_ptr<Item>> out;
    // Three objects out at once set the peak at 3. Twice that is 6, but eight more is 11, so the
    // larger value decides the size checked below.
    for (int i = 0; i < 3; ++i) out.push_back(pool.Pull());
    const int last = out.back()->id;
    pool.Push(std::move(out[1]));
    pool.Push(std::move(out[0]));
    // The object made last is also returned last, so its id marks both the top of the pool and the
    // border between used and new ones.
    pool.Push(std::move(out[2]));
    pool.Prime();
    EXPECT_EQ(11, pool.idleCount());
    pool.Prime();
    EXPECT_EQ(11, pool.idleCount());
    const int made = Item::made;
    std::vector<std::unique_ptr<Item>> again;
    // Taking out all 11 shows the order: three used objects first, then the eight new ones with
    // higher ids, and no further object is made.
    for (int i = 0; i < 11; ++i) again.push_back(pool.Pull());
    EXPECT_EQ(last, again[0]->id) << "the last one back comes out first";
    EXPECT_LE(again[2]->id, last) << "the used ones before the new ones";
    EXPECT_GT(again[3]->id, last);
    EXPECT_EQ(made, Item::made) << "a peak up to that makes nothing";
}
