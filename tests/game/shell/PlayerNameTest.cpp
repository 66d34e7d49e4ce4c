/*
 * Runs PlayerName::Clean over a table of raw and expected names. Blanks go from both ends, and the
 * limit of sixteen counts UTF-8 characters, not bytes.
 */
#include <gtest/gtest.h>

#include "game/shell/PlayerName.h"

TEST(PlayerName, TrimsAndCutsToSixteenCharacters) {
    struct Case {
        const char* in;
        const char* want;
    };
    // In "abcdefghijklmno qr" the cut falls just after the space, and that new trailing blank is
    // dropped too, leaving fifteen letters.
    for (const Case& c : {Case{"Hero", "Hero"}, Case{"  Hero \t", "Hero"}, Case{"", ""}, Case{"   ", ""},
                          Case{"abcdefghijklmnopq", "abcdefghijklmnop"}, Case{"abcdefghijklmno qr", "abcdefghijklmno"},
                          Case{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                          Case{"<color=red>X</color>", "<color=red>X</co"}}) {
        EXPECT_EQ(PlayerName::Clean(c.in), c.want) << c.in;
    }
}
