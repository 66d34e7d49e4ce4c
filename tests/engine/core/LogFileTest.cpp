/*
 * Checks that an open LogFile records Debug messages on disk with level and game time, and that
 * failures to open or write are reported through the error text and writeError.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/LogFile.h"
#include "engine/io/FileIO.h"
#include "tests/support/World.h"

using namespace engine;

TEST(LogFile, KeepsEveryLineWithItsLevelAndGameTime) {
    // Frames last 0.25 s of game time, so the six run below move the stamp from 0.000 to 1.500.
    engine::testing::World world(1, 0.25f);
    const auto path = world.dataDir() / "run.log";
    {
        LogFile log;
        std::string error;
        ASSERT_TRUE(log.Open(path, error)) << error;
        Debug::Log("hello");
        world.RunFrames(6);  // 1.5 s of game time
        Debug::LogWarning("careful");
        Debug::LogError("broken");
        Debug::LogException(std::runtime_error("boom"), "Update");
        // Flushed line by line: the file is complete before it is closed.
        auto text = FileIO::ReadAllText(path);
        ASSERT_TRUE(text);
        // The time is padded to ten characters with three decimals, and an exception puts its
        // context before its message.
        EXPECT_EQ(*text,
                  "[     0.000] Log: hello\n"
                  "[     1.500] Warning: careful\n"
                  "[     1.500] Error: broken\n"
                  "[     1.500] Exception: Update: boom\n");
    }
    // The scope above destroyed the LogFile, so this message no longer reaches it.
    Debug::Log("after close");
    EXPECT_EQ(FileIO::ReadAllText(path)->find("after close"), std::string::npos);

    LogFile bad;
    std::string error;
    // Open does not create missing folders; it returns false and fills in the error.
    EXPECT_FALSE(bad.Open(world.dataDir() / "missing-folder" / "run.log", error));
    EXPECT_NE(error.find("cannot write the log file"), std::string::npos) << error;
}

TEST(LogFile, ALineThatCannotBeWrittenIsAWriteErrorNotASuccess) {
    // On Linux this device accepts an open but fails writes as if the disk were full.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    engine::testing::World world;
    LogFile log;
    std::string error;
    ASSERT_TRUE(log.Open("/dev/full", error)) << error;  // opens fine, takes no byte
    EXPECT_EQ(log.writeError(), "");
    Debug::Log("lost");
    Debug::LogWarning("lost too");
    EXPECT_NE(log.writeError().find("cannot write the log file '/dev/full'"), std::string::npos) << log.writeError();
    log.Close();
    // Closing keeps the error readable; the next successful Open resets it.
    EXPECT_NE(log.writeError().find("cannot write the log file"), std::string::npos);

    // A new file starts clean.
    ASSERT_TRUE(log.Open(world.dataDir() / "run.log", error)) << error;
    Debug::Log("kept");
    log.Close();
    EXPECT_EQ(log.writeError(), "");
}
