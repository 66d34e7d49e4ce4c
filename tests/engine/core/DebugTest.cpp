#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"

// A sink keeps the state it carries from line to line, and one that throws or removes
// sinks while a line is being written takes nothing else down.
TEST(Debug, SinksKeepTheirStateAndSurviveBrokenNeighbours) {
    std::vector<std::string> seen;
    int counted = 0;
    int self = 0;
    int thrower = engine::Debug::AddSink([](engine::LogType, const std::string&) { throw 1; });
    int counter = engine::Debug::AddSink([&counted, n = 0](engine::LogType, const std::string&) mutable { counted = ++n; });
    self = engine::Debug::AddSink([&](engine::LogType, const std::string& text) {
        seen.push_back(text);
        engine::Debug::RemoveSink(self);
    });
    engine::Debug::SetConsoleLevel(engine::LogType::Exception);
    for (const char* line : {"one", "two", "three"}) engine::Debug::Log(line);
    engine::Debug::SetConsoleLevel(engine::LogType::Log);
    engine::Debug::RemoveSink(thrower);
    engine::Debug::RemoveSink(counter);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(seen, std::vector<std::string>{"one"});
}
