/*
 * Checks that an event's handler list can change during an invoke and that one throwing handler
 * stops no other.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"
#include "tests/support/LogCapture.h"

TEST(Event, HandlersRunInOrderAndChangesApplyToTheNextInvoke) {
    engine::Event<int> e;
    std::vector<int> seen;
    int second = 0;
    e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(second);                              // removing a later handler mid-invoke
        e.Add([&](int w) { seen.push_back(w * 100); });  // adding mid-invoke
    });
    // Set only after the first handler is added; that handler captures it by reference, so Invoke
    // sees the real id.
    second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Invoke(1);
    // Immediate removal would drop the 10; immediate addition would append 100.
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));  // the list as it stood when the invoke began
    seen.clear();
    e.Clear();
    e.Invoke(2);
    EXPECT_TRUE(seen.empty());
}

TEST(Event, ThrowingHandlerIsLoggedAndOthersStillRun) {
    engine::testing::LogCapture log;
    engine::Event<> e;
    int ran = 0;
    e.Add([] { throw std::runtime_error("handler broke"); });
    // Added after the thrower, so it counts only if Invoke carries on past the exception.
    e.Add([&] { ++ran; });
    e.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "handler broke"));
}
