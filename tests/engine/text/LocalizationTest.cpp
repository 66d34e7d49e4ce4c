/*
 * Checks the Localization table: loading it from JSON, looking terms up, filling placeholders and
 * setting the language. All of that goes through static calls on state the whole process shares,
 * so the fixture clears the table before and after each of its tests and puts the language back to
 * English at the end. Log lines arrive through a Debug sink in log_, where tests count and search
 * them by type. Files are written to a folder of the test's own under the temp directory. The
 * pattern cases for Format need no table, so they run without the fixture.
 */
#include "engine/text/Localization.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Starts every test from an empty table and collects what reached the log.
class LocalizationTest : public testing::Test {
protected:
    void SetUp() override {
        Localization::Clear();
        // The sink captures this and writes into log_, so TearDown has to remove it before the
        // fixture is destroyed; otherwise a later log line would reach a dead object.
        sink_ = Debug::AddSink([this](LogType type, const std::string& text) { log_.emplace_back(type, text); });
        // Read before the level is raised, so TearDown can restore it. The raised level does not
        // hold lines back from the sink: the tests still count warnings and errors in log_.
        consoleLevel_ = Debug::ConsoleLevel();
        Debug::SetConsoleLevel(LogType::Exception);
        // The test name is part of the path, so two tests of this fixture never see each other's
        // files, even when run as separate processes at the same time.
        folder_ = std::filesystem::temp_directory_path() /
                  ("localization_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override {
        Debug::RemoveSink(sink_);
        Debug::SetConsoleLevel(consoleLevel_);
        Localization::Clear();
        // CurrentLanguageDefaultsToEnglish depends on this reset when another test has changed the
        // language earlier in the same process.
        Localization::SetCurrentLanguage("English");
        // The overload taking an error code does not throw, so a folder that cannot be deleted
        // does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    std::string WriteFile(const std::string& name, const std::string& content) {
        // The stream is a temporary that closes at the end of this statement, so the content is
        // written out before the path is returned. Binary mode keeps the bytes exactly as given.
        std::ofstream(PathOf(name), std::ios::binary) << content;
        return PathOf(name);
    }

    std::vector<std::string> Lines(LogType type) const {
        std::vector<std::string> lines;
        for (const auto& [t, text] : log_) {
            if (t == type) lines.push_back(text);
        }
        return lines;
    }

    std::vector<std::pair<LogType, std::string>> log_;

private:
    int sink_ = 0;
    LogType consoleLevel_ = LogType::Log;
    std::filesystem::path folder_;
};

TEST_F(LocalizationTest, LoadFileReplacesTheTable) {
    // A term that is not in the file shows whether loading replaces the table or merges into it.
    Localization::SetTerms({{"Old", "gone after load"}});
    const auto path = WriteFile("en.json", R"({"Gold": "Gold", "Wave": "Wave {0}", "Quote": "say \"hi\" \u00e9"})");

    ASSERT_TRUE(Localization::LoadFile(path));
    EXPECT_EQ(Localization::Get("Gold"), "Gold");
    EXPECT_EQ(Localization::Get("Quote"), "say \"hi\" \xC3\xA9");
    EXPECT_TRUE(Localization::Has("Wave"));
    EXPECT_FALSE(Localization::Has("Old"));
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(LocalizationTest, NonTextValuesAreSkippedWithAWarningNamingTheTerm) {
    const auto path = WriteFile("en.json", R"({"Good": "fine", "Count": 3, "Nested": {"a": "b"}})");

    ASSERT_TRUE(Localization::LoadFile(path));
    EXPECT_EQ(Localization::Get("Good"), "fine");
    EXPECT_FALSE(Localization::Has("Count"));
    EXPECT_FALSE(Localization::Has("Nested"));
    const auto warnings = Lines(LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    // Both warnings are joined because the test does not fix their order, only that each skipped
    // term is named.
    const std::string all = warnings[0] + "\n" + warnings[1];
    EXPECT_NE(all.find("'Count'"), std::string::npos) << all;
    EXPECT_NE(all.find("'Nested'"), std::string::npos) << all;
}

TEST_F(LocalizationTest, BrokenFilesAreLoggedAndLeaveTheTableEmpty) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: nothing is written; "/": a folder of that name
        const char* reason;   // must appear in the logged error
    };
    const std::vector<Case> cases = {
        {"missing.json", nullptr, "does not exist"},
        {"truncated.json", R"({"Gold": "Gold")", "parse"},
        {"empty.json", "", "parse"},
        {"array.json", R"(["Gold"])", "array"},
        {"text.json", R"("Gold")", "string"},
        {"folder.json", "/", "folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is refilled for each case, so the missing term afterwards proves that the
        // failed load emptied it. The log is cleared as well, which keeps the expected count at
        // one error per case.
        Localization::SetTerms({{"Gold", "Gold"}});
        log_.clear();
        std::string path = PathOf(c.name);
        // The null check must come first, because building a string_view from a null pointer is
        // undefined.
        if (c.content && std::string_view(c.content) == "/") {
            std::filesystem::create_directory(path);
        } else if (c.content) {
            WriteFile(c.name, c.content);
        }

        EXPECT_FALSE(Localization::LoadFile(path));
        EXPECT_FALSE(Localization::Has("Gold"));
        const auto errors = Lines(LogType::Error);
        // Stops the test here if no error was logged, since the next lines index errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

TEST_F(LocalizationTest, MissingTermShowsTheTermAndWarnsOnce) {
    Localization::SetTerms({{"Gold", "Gold"}});

    EXPECT_EQ(Localization::Get("Gems"), "Gems");
    EXPECT_EQ(Localization::Get("Gems"), "Gems");
    EXPECT_EQ(Localization::Get("Gold"), "Gold");
    // Two lookups of the same missing term leave one warning, while both return the term itself.
    ASSERT_EQ(Lines(LogType::Warning).size(), 1u);
    EXPECT_NE(Lines(LogType::Warning)[0].find("Gems"), std::string::npos);

    // A new table is a new chance for the term to be missing.
    Localization::SetTerms({{"Gold", "Gold"}});
    EXPECT_EQ(Localization::Get("Gems"), "Gems");
    // The log was not cleared, so the total of 2 is the earlier warning plus one for the new
    // table.
    EXPECT_EQ(Lines(LogType::Warning).size(), 2u);
}

TEST(LocalizationFormat, ReplacesPlaceholdersAndKeepsEverythingElse) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // Doubled braces stand for one literal brace. In "{{{0}}}" the first pair gives "{", then {0}
    // gives "x", and the last pair gives "}", so the result is "{x}".
    const std::vector<Case> cases = {
        {"Wave {0}", {"3"}, "Wave 3"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"{{0}}", {"x"}, "{0}"},
        {"{{{0}}}", {"x"}, "{x}"},
        {"{0}", {"{1}", "no"}, "{1}"},  // arguments are not expanded again
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        // Left as written:
        {"{2} left", {"a"}, "{2} left"},
        {"{0}", {}, "{0}"},
        {"{", {"a"}, "{"},
        {"}", {"a"}, "}"},
        {"{0", {"a"}, "{0"},
        {"{}", {"a"}, "{}"},
        {"{x}", {"a"}, "{x}"},
        {"{-1}", {"a"}, "{-1}"},
        {"{ 0}", {"a"}, "{ 0}"},
        {"{0:N0}", {"a"}, "{0:N0}"},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
        {"}{0}{", {"a"}, "}a{"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Localization::Format(c.pattern, c.args), c.expected);
    }
}

TEST_F(LocalizationTest, GetFormatTurnsArgumentsIntoText) {
    Localization::SetTerms({{"Reward", "{0} gold, {1} gems, x{2}, {3} and {4}"}});

    EXPECT_EQ(Localization::GetFormat("Reward", BigInteger::Pow(10, 20), -7, 1.5f, std::string("keys"), "scrolls"),
              "100000000000000000000 gold, -7 gems, x1.5, keys and scrolls");
    // A vector supplies the whole argument list instead of being one argument. With three entries
    // for five placeholders, {3} and {4} stay as written.
    EXPECT_EQ(Localization::GetFormat("Reward", std::vector<std::string>{"a", "b", "c"}), "a gold, b gems, xc, {3} and {4}");
    EXPECT_EQ(Localization::GetFormat("Reward", 0.1, 18446744073709551615ull, 2.0, 'k', true),
              "0.1 gold, 18446744073709551615 gems, x2, k and True");
    // A missing term still formats: the term is the pattern.
    EXPECT_EQ(Localization::GetFormat("Lost {0}", 5), "Lost 5");
}

TEST_F(LocalizationTest, CurrentLanguageDefaultsToEnglish) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    Localization::SetCurrentLanguage("French");
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

}  // namespace
}  // namespace engine
