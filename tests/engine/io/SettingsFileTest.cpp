/*
 * Checks how settings merge from shipped defaults and a player's override file, and how typed
 * reads behave when a value is missing or unusable. Each test builds a testing::World first,
 * writes JSON into its data folder, loads it, then reads keys with a fallback argument. The
 * world's log is part of the result: a broken file must leave an error there, a mismatched type a
 * warning.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Application.h"
#include "engine/io/SettingsFile.h"
#include "tests/support/World.h"

namespace engine {

namespace {

// The stream is a temporary, flushed and closed at the end of its statement, so a later Load sees
// the whole text. Binary mode keeps the bytes as given.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(SettingsFile, ThePlayersFileOverridesTheShippedDefaultsKeyByKey) {
    testing::World world;
    auto defaults = world.dataDir() / "settings.default.json";
    auto overrides = world.dataDir() / "settings.json";
    WriteFile(defaults, R"({"fontPath": "/fonts/a.ttf", "windowWidth": 1280, "windowHeight": 720, "vsync": true})");
    WriteFile(overrides, R"({"windowWidth": 800, "extra": "x"})");
    SettingsFile s = SettingsFile::Load(defaults, overrides);
    EXPECT_EQ("/fonts/a.ttf", s.GetString("fontPath", "none"));
    EXPECT_EQ(800, s.GetInt("windowWidth", 0));
    EXPECT_EQ(720, s.GetInt("windowHeight", 0));
    EXPECT_TRUE(s.GetBool("vsync", false));
    EXPECT_EQ("x", s.GetString("extra", ""));
    EXPECT_EQ("fallback", s.GetString("missing", "fallback"));
    EXPECT_FALSE(s.Has("missing"));

    // No override file at all: the defaults alone, quietly.
    std::filesystem::remove(overrides);
    SettingsFile plain = SettingsFile::Load(defaults, overrides);
    EXPECT_EQ(1280, plain.GetInt("windowWidth", 0));
    EXPECT_EQ(0, world.log().Failures());
}

TEST(SettingsFile, ABrokenFileIsLoggedLeftAloneAndDoesNotHideTheDefaults) {
    testing::World world;
    auto defaults = world.dataDir() / "settings.default.json";
    WriteFile(defaults, R"({"windowWidth": 1280})");
    // The last one nests 100,000 lists: it would load, then overflow the stack when copied.
    const std::string broken[] = {"{\"windowWidth\": 800", "[1, 2]", "", "\"text\"",
                                  "{\"windowWidth\": 800, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& text : broken) {
        auto overrides = world.dataDir() / "settings.json";
        WriteFile(overrides, text);
        // Without this, the error logged for the previous text would satisfy the check below.
        world.log().Clear();
        SettingsFile s = SettingsFile::Load(defaults, overrides);
        EXPECT_EQ(1280, s.GetInt("windowWidth", 0)) << text.substr(0, 40);
        EXPECT_TRUE(world.log().Contains(LogType::Error, "settings.json")) << text.substr(0, 40);
        // A plain boolean comparison keeps a failure from printing 200,000 brackets.
        EXPECT_TRUE(text == ReadFile(overrides)) << "the player's file is never rewritten";
    }
}

TEST(SettingsFile, AValueOfTheWrongTypeReadsAsTheFallback) {
    testing::World world;
    auto defaults = world.dataDir() / "settings.default.json";
    WriteFile(defaults, R"({"w": "wide", "big": 99999999999, "huge": 18446744073709551615, "neg": -5,
                            "font": 12, "flag": "yes", "none": null, "real": 1.5})");
    SettingsFile s = SettingsFile::Load(defaults, {});
    EXPECT_EQ(7, s.GetInt("w", 7));
    // Neither 99999999999 nor 2^64 - 1 fits an int, and a bare narrowing would turn the second
    // into -1. Likewise 1.5 is refused, not cut to 1.
    EXPECT_EQ(7, s.GetInt("big", 7));
    EXPECT_EQ(7, s.GetInt("huge", 7));
    EXPECT_EQ(7, s.GetInt("real", 7));
    EXPECT_EQ(-5, s.GetInt("neg", 7));
    EXPECT_EQ("f", s.GetString("font", "f"));
    EXPECT_FALSE(s.GetBool("flag", false));
    EXPECT_EQ("n", s.GetString("none", "n"));
    // Seven reads above fall back but six warnings are expected, so one of them is silent; the
    // count does not tell which.
    EXPECT_EQ(6, world.log().Count(LogType::Warning));
}

TEST(SettingsFile, TheGameReadsItsShippedDefaultsAndThePlayersFolder) {
    testing::World world;
    WriteFile(world.dataDir() / "settings.json", R"({"windowHeight": 480})");
    // No paths are passed: the world must already exist so that its data folder supplies
    // settings.json. The width is absent there and has to come from the defaults.
    SettingsFile s = SettingsFile::LoadGame();
    EXPECT_EQ(480, s.GetInt("windowHeight", 0));
    EXPECT_EQ(1280, s.GetInt("windowWidth", 0));
    EXPECT_NE("", s.GetString("fontPath", "")) << "the shipped defaults name a font";
}

}  // namespace engine
