/*
 * Checks how clips are found by name and where their lengths come from. Where a test needs its own
 * list, it writes a clips.json into the world's data folder, reloads, and then reads lengths and
 * log lines back. Clips outlive a single test, so the names made here carry a ClipTest prefix and
 * the fixture reloads the list after each test. A bad or missing entry is expected to give a clip
 * with the default length plus a log line, not null.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Application.h"
#include "tests/support/World.h"

namespace {

using engine::AudioClip;
using engine::LogType;

// Points the data folder at a folder of the test's own with the given clip list, and puts
// the shipped list back afterwards.
class ClipListTest : public ::testing::Test {
protected:
    // The path is reset before the reload because ReloadClipList reads from the current data path;
    // the other way round, the test's own list would be loaded again.
    void TearDown() override {
        engine::Application::ResetForTests();
        AudioClip::ReloadClipList();
    }

    void UseClipList(const std::string& text) {
        std::filesystem::create_directories(world.dataDir() / "assets" / "audio");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the reload below opens the file.
        std::ofstream(world.dataDir() / "assets" / "audio" / "clips.json") << text;
        engine::Application::SetDataPath(world.dataDir() / "assets");
        // Cleared just before the reload, so that log checks see only what this list causes.
        world.log().Clear();
        AudioClip::ReloadClipList();
    }

    engine::testing::World world;
};

TEST_F(ClipListTest, ClipsAreInternedByNameAndAnEmptyNameIsNone) {
    EXPECT_EQ(AudioClip::Get(""), nullptr);
    const AudioClip* hit = AudioClip::Get("Hit");
    ASSERT_NE(hit, nullptr);
    // Joined at run time, so the match has to come from the characters and not from the address of
    // a shared literal.
    EXPECT_EQ(hit, AudioClip::Get(std::string("Hi") + "t"));
    EXPECT_EQ(hit->name(), "Hit");
    EXPECT_GT(hit->length(), 0.0f);
}

TEST_F(ClipListTest, LengthsComeFromTheClipListAndAreUpdatedOnReload) {
    UseClipList(R"({"clips": {"ClipTest.Long": 2.5, "ClipTest.Short": 0.125}})");
    EXPECT_FLOAT_EQ(AudioClip::Get("ClipTest.Long")->length(), 2.5f);
    EXPECT_FLOAT_EQ(AudioClip::Get("ClipTest.Short")->length(), 0.125f);
    EXPECT_EQ(world.log().Count(LogType::Warning) + world.log().Failures(), 0);

    const AudioClip* longClip = AudioClip::Get("ClipTest.Long");
    // A whole number without a decimal point has to be accepted as a length too.
    UseClipList(R"({"clips": {"ClipTest.Long": 4, "ClipTest.Short": 0.125}})");
    EXPECT_EQ(AudioClip::Get("ClipTest.Long"), longClip);  // the same clip, a new length
    EXPECT_FLOAT_EQ(longClip->length(), 4.0f);
}

TEST_F(ClipListTest, AnUnknownNameIsLoggedOnceAndGetsTheDefaultLength) {
    UseClipList(R"({"clips": {"ClipTest.Known": 0.5}})");
    static int run = 0;  // a name never made before, also when the test runs again in one process
    const std::string name = "ClipTest.NotInTheList" + std::to_string(++run);
    const AudioClip* unknown = AudioClip::Get(name);
    AudioClip::Get(name);
    AudioClip::Get(name);
    EXPECT_FLOAT_EQ(unknown->length(), AudioClip::kDefaultLength);
    int lines = 0;
    for (const auto& line : world.log().lines()) {
        // The closing quote keeps a name ending in 1 from matching a line about a name ending in
        // 12.
        if (line.text.find("'" + name + "' is not in the clip list") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(ClipListTest, ABrokenListOrEntryIsLoggedAndItsClipsGetTheDefaultLength) {
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{\"clips\": {\"ClipTest.Broken\": 0.5,", "not valid JSON"},
        {"[1, 2, 3]", "has no \"clips\" object"},
        {R"({"clips": {"ClipTest.Broken": "long"}})", "'ClipTest.Broken'"},
        {R"({"clips": {"ClipTest.Broken": -1}})", "'ClipTest.Broken'"},
        {R"({"clips": {"ClipTest.Broken": 0}})", "'ClipTest.Broken'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        UseClipList(c.text);
        EXPECT_TRUE(world.log().Contains(LogType::Error, c.logged));
        EXPECT_FLOAT_EQ(AudioClip::Get("ClipTest.Broken")->length(), AudioClip::kDefaultLength);
    }
    // Nothing here creates this folder, so the reload finds no file at all, unlike the cases
    // above, where a file exists but its content is bad.
    engine::Application::SetDataPath(world.dataDir() / "nowhere");
    world.log().Clear();
    AudioClip::ReloadClipList();
    EXPECT_TRUE(world.log().Contains(LogType::Error, "no clip list"));
    EXPECT_FLOAT_EQ(AudioClip::Get("ClipTest.Broken")->length(), AudioClip::kDefaultLength);
}

TEST_F(ClipListTest, DefineSetsALengthUntilTheListIsReadAgain) {
    const AudioClip* clip = AudioClip::Define("ClipTest.Defined", 0.75f);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    EXPECT_EQ(AudioClip::Get("ClipTest.Defined"), clip);
    // Defining a known name again with an unusable length still returns a clip, now with the
    // default length.
    EXPECT_FLOAT_EQ(AudioClip::Define("ClipTest.Defined", -3.0f)->length(), AudioClip::kDefaultLength);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "unusable length"));
    EXPECT_EQ(AudioClip::Define("", 1.0f), nullptr);
}

}  // namespace
