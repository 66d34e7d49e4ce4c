/*
 * Checks the two readers of script text: ScriptLine::Parse, which splits a line into a command and
 * its arguments, and KeyNames, which turns names into key codes and back. Both are tested from
 * tables, with rejected input beside the accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/KeyNames.h"
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptLine.h"

using namespace engine;

TEST(ScriptLine, SplitsWordsAndQuotedTexts) {
    struct Case {
        const char* text;
        std::string command;
        std::vector<std::string> args;
    };
    // Quotes keep spaces inside one argument, and "" still counts as an argument, though an empty
    // one. Blank and comment lines parse without error to an empty command.
    const Case cases[] = {
        {"wait 1", "wait", {"1"}},
        {"  click\tCanvas/Start  ", "click", {"Canvas/Start"}},
        {"type Canvas/Name \"Ann Lee\"", "type", {"Canvas/Name", "Ann Lee"}},
        {"type Canvas/Name \"\"", "type", {"Canvas/Name", ""}},
        {R"(expect A text "say \"hi\" \\ now\n")", "expect", {"A", "text", "say \"hi\" \\ now\n"}},
        {"expect A text #1", "expect", {"A", "text", "#1"}},  // '#' starts a comment only at the line start
        {"quit\r", "quit", {}},
        {"# click Canvas/Start", "", {}},
        {"   # indented comment", "", {}},
        {"", "", {}},
        {" \t ", "", {}},
    };
    for (const Case& c : cases) {
        ScriptLine line = ScriptLine::Parse(4, c.text);
        EXPECT_EQ(line.number, 4);
        EXPECT_EQ(line.command, c.command) << c.text;
        EXPECT_EQ(line.args, c.args) << c.text;
        EXPECT_EQ(line.empty(), c.command.empty());
    }
}

TEST(ScriptLine, RefusesBrokenQuotes) {
    // In order: a quote left open, text directly after a closing quote, a quote inside a word, an
    // unknown escape, and a backslash with nothing after it.
    const char* bad[] = {"type A \"open", "type A \"x\"y", "type A ab\"c\"", R"(type A "bad \q")", "type A \"ends with \\"};
    for (const char* text : bad) EXPECT_THROW(ScriptLine::Parse(1, text), ScriptError) << text;
}

TEST(KeyNames, ReadsKeyNamesInAnyCaseAndTheUsualAliases) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    const Case cases[] = {
        {"Escape", KeyCode::Escape}, {"escape", KeyCode::Escape}, {"Back", KeyCode::Escape},
        {"esc", KeyCode::Escape},    {"Return", KeyCode::Return}, {"Enter", KeyCode::Return},
        {"a", KeyCode::A},           {"Z", KeyCode::Z},           {"7", KeyCode::Alpha7},
        {"F12", KeyCode::F12},       {"space", KeyCode::Space},   {"KeypadEnter", KeyCode::KeypadEnter},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyNames::Parse(c.name), c.key) << c.name;
    // Parse returns an empty result for an unknown name instead of throwing.
    for (const char* bad : {"", "Hyper", "Mouse0", "None", "F13", "ab"}) EXPECT_FALSE(KeyNames::Parse(bad)) << bad;
    // Several names may read as one key, such as Back and esc, but only one is written back.
    EXPECT_EQ(KeyNames::NameOf(KeyCode::Escape), "Escape");
}
