/*
 * Pins down the order in which UIEvent calls its listeners, how they are removed and what happens
 * when one throws. Listeners write to a local list or counter, so the calls made by Invoke can be
 * read off afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ui/UIEvent.h"
#include "tests/support/LogCapture.h"

using engine::UIEvent;

TEST(UIEvent, PersistentListenersRunFirstAndSurviveRemoveAllListeners) {
    UIEvent<int> e;
    std::vector<int> seen;
    // Added before the persistent listener, yet its 10 follows the 1: the kind of listener decides
    // before the order of adding.
    int runtime = e.AddListener([&](int v) { seen.push_back(v * 10); });
    e.AddPersistentListener([&](int v) { seen.push_back(v); });
    int second = e.AddListener([&](int v) { seen.push_back(v * 100); });
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100}));

    e.RemoveListener(runtime);
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 200}));
    e.RemoveListener(second);
    e.RemoveListener(second);  // twice, and unknown tokens, do nothing
    e.RemoveListener(0);

    e.AddListener([&](int v) { seen.push_back(-v); });
    e.RemoveAllListeners();
    seen.clear();
    e.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3}));
    EXPECT_EQ(e.GetPersistentEventCount(), 1);
    EXPECT_EQ(e.GetRuntimeListenerCount(), 0);
    // An empty function yields 0, the token whose removal above did nothing.
    EXPECT_EQ(e.AddListener(nullptr), 0);
}

TEST(UIEvent, ReplacingListenersFromInsideAListenerAppliesToTheNextInvoke) {
    UIEvent<> e;
    std::vector<char> seen;
    // Invoke works with the listeners present when it began, so c still runs and b waits; calling
    // b at once would give a third entry.
    e.AddListener([&] {
        seen.push_back('a');
        e.RemoveAllListeners();
        e.AddListener([&] { seen.push_back('b'); });
    });
    e.AddListener([&] { seen.push_back('c'); });  // removed mid-invoke, still runs this time
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'c'}));
    seen.clear();
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<char>{'b'}));
}

TEST(UIEvent, AThrowingListenerIsLoggedAndTheOthersRun) {
    engine::testing::LogCapture log;
    UIEvent<> e;
    int ran = 0;
    e.AddPersistentListener([] { throw std::runtime_error("persistent broke"); });
    // An int is not a std::exception and carries no message, so it is logged as an Error with a
    // fixed text.
    e.AddListener([] { throw 42; });
    e.AddListener([&] { ++ran; });
    EXPECT_NO_THROW(e.Invoke());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "persistent broke"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "unknown exception"));
}
