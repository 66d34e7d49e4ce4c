/*
 * Checks that JSON text nested up to kMaxJsonDepth parses and that deeper text is refused as a
 * parse error. One table of texts runs through both entry points, ParseJson, which throws, and
 * ParseJsonOrDiscarded, which returns a discarded value, and the two must agree.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// `levels` lists inside one another around `inner`.
std::string Nested(int levels, const std::string& inner = "") {
    return std::string(static_cast<size_t>(levels), '[') + inner + std::string(static_cast<size_t>(levels), ']');
}

TEST(ParseJson, TakesNestingUpToTheLimitAndRefusesDeeperTextAsNotParsing) {
    struct Case {
        const char* what;
        std::string text;
        bool parses;
    };
    // Opens one record more than the limit, puts 1 innermost and closes them all: valid JSON apart
    // from its depth.
    const std::string deepRecord = [] {
        std::string text;
        for (int i = 0; i < kMaxJsonDepth + 1; ++i) text += "{\"a\":";
        text += "1";
        for (int i = 0; i < kMaxJsonDepth + 1; ++i) text += "}";
        return text;
    }();
    // In the side-by-side case the outer list adds one level to each inner run, (kMaxJsonDepth -
    // 1) + 1, which is exactly the limit. Counting opened brackets without subtracting closed ones
    // would refuse it.
    const Case cases[] = {
        {"lists at the limit", Nested(kMaxJsonDepth), true},
        {"lists one past the limit", Nested(kMaxJsonDepth + 1), false},
        {"records one past the limit", deepRecord, false},
        {"100,000 lists as the whole text", Nested(100000), false},
        {"100,000 lists under a key", "{\"gold\": 5, \"x\": " + Nested(100000) + "}", false},
        // Brackets in texts are letters, escaped quotes included.
        {"brackets inside a text", "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true},
        {"side by side, not nested", "[" + Nested(kMaxJsonDepth - 1) + "," + Nested(kMaxJsonDepth - 1) + "]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.parses) {
            EXPECT_NO_THROW((void)ParseJson(c.text));
            EXPECT_FALSE(ParseJsonOrDiscarded(c.text).is_discarded());
        } else {
            // Caught by hand because the message is checked too, not only the exception type.
            try {
                (void)ParseJson(c.text);
                ADD_FAILURE() << "parsed";
            } catch (const nlohmann::json::parse_error& e) {
                EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
            }
            EXPECT_TRUE(ParseJsonOrDiscarded(c.text).is_discarded());
        }
    }
    // Text that is not JSON fails as before.
    EXPECT_THROW((void)ParseJson("{\"a\": "), nlohmann::json::parse_error);
    EXPECT_TRUE(ParseJsonOrDiscarded("{\"a\": ").is_discarded());
}

}  // namespace
}  // namespace engine
