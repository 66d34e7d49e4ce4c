/*
 * Checks that ValidUtf8 returns well-formed UTF-8 unchanged and puts one replacement character in
 * place of each byte that belongs to no valid character.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(ValidUtf8, KeepsWellFormedTextAndReplacesEachBadByte) {
    // U+FFFD in UTF-8. The cut-off pair E2 82 therefore becomes two of these, not one.
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    // "a\xFF" and "b" are separate literals because a hex escape would take the b as another
    // digit. The NUL case passes a length, since a plain literal would end there.
    const Case cases[] = {
        {"plain text", "Ann Lee", "Ann Lee"},
        {"two, three and four byte characters", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82"},
        {"the last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"a stray byte", "a\xFF" "b", "a" + r + "b"},
        {"a lone continuation byte", "\x80", r},
        {"a character cut off at the end", "ok\xE2\x82", "ok" + r + r},
        {"a character cut off by another", "\xE2\x82" "A", r + r + "A"},
        {"an overlong slash", "\xC0\xAF", r + r},
        {"an overlong three-byte form", "\xE0\x80\xAF", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"a NUL stays a character", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ValidUtf8(c.in), c.out);
    }
}

}  // namespace
}  // namespace engine
