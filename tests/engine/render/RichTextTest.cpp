/*
 * Turns marked-up label text into runs and compares each run's text, colour, weight, slant and
 * size with what is expected. Parse works from a base colour and falls back to showing markup as
 * plain text where it cannot read it; Strip and ParseColor are checked on their own.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

namespace engine {

namespace {

// The defaults describe an unstyled run, so a case names only what differs. A size of 0 means that
// no size tag applies.
struct Expected {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 0.0f;
};

void ExpectRuns(const std::vector<TextRun>& runs, const std::vector<Expected>& expected) {
    // The counts must agree before the loop indexes both lists. A failure here leaves this helper,
    // but the calling test goes on.
    ASSERT_EQ(expected.size(), runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "run " << i << " '" << runs[i].text << "'");
        EXPECT_EQ(expected[i].text, runs[i].text);
        EXPECT_EQ(expected[i].color, runs[i].color);
        EXPECT_EQ(expected[i].bold, runs[i].bold);
        EXPECT_EQ(expected[i].italic, runs[i].italic);
        EXPECT_EQ(expected[i].size, runs[i].size);
    }
}

const Color kBase(1.0f, 1.0f, 1.0f, 0.5f);
const Color kRed(1.0f, 0.0f, 0.0f, 0.5f);  // tag colours keep the label's alpha as a factor

}  // namespace

TEST(RichText, ColourAndStyleTagsBecomeRuns) {
    ExpectRuns(RichText::Parse("Gold <color=#FF0000>+5</color> now", kBase),
               {{"Gold ", kBase}, {"+5", kRed}, {" now", kBase}});
    // Nesting: the inner colour wins and closing it returns to the outer one.
    ExpectRuns(RichText::Parse("<color=red>a<color=#00ff0080>b</color>c</color>", kBase),
               {{"a", kRed}, {"b", Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f * 0.5f)}, {"c", kRed}});
    // The space between the two tags becomes a run of its own, back in the plain style.
    ExpectRuns(RichText::Parse("<b>bold <i>both</i></b> <size=20>big</size>", kBase),
               {{"bold ", kBase, true}, {"both", kBase, true, true}, {" ", kBase}, {"big", kBase, false, false, 20.0f}});
    ExpectRuns(RichText::Parse("<color=\"#f00\">x</color>", kBase), {{"x", kRed}});
}

TEST(RichText, MarkupThatDoesNotReadIsShownAsWritten) {
    const char* shown[] = {
        "a <unknown>b</unknown>",
        "a </color> b",           // nothing open
        "<color=#12345>x",        // five digits
        "<color=nocolour>x",
        "<size=-3>x",
        "<size=big>x",
        "3 < 4 > 2",
        "a <b",                   // never closed
    };
    for (const char* text : shown) {
        std::string plain;
        // The text may come back in several runs, so they are joined before comparing. Only colour
        // and text are checked here.
        for (const auto& run : RichText::Parse(text, kBase)) {
            EXPECT_EQ(kBase, run.color) << text;
            plain += run.text;
        }
        EXPECT_EQ(text, plain);
    }
    // An unclosed tag styles the rest; plain labels keep their markup as text.
    ExpectRuns(RichText::Parse("<color=red>all of it", kBase), {{"all of it", kRed}});
    // With the last argument false the tags are not read at all.
    ExpectRuns(RichText::Parse("<b>x</b>", kBase, false), {{"<b>x</b>", kBase}});
    EXPECT_EQ("HP 10/20", RichText::Strip("<b>HP</b> <color=#ff0000>10</color>/20"));
}

TEST(RichText, ColoursReadInEveryForm) {
    // In the short form each digit counts twice: f stands for ff, or 255.
    EXPECT_EQ(Color(1.0f, 0.0f, 0.0f, 1.0f), RichText::ParseColor("#f00"));
    // A fourth digit is the alpha, here 0, just as the last pair is in the eight-digit form.
    EXPECT_EQ(Color(1.0f, 0.0f, 0.0f, 0.0f), RichText::ParseColor("#f000"));
    EXPECT_EQ(Color(0.0f, 128.0f / 255.0f, 1.0f, 1.0f), RichText::ParseColor("#0080FF"));
    EXPECT_EQ(Color(0.0f, 0.0f, 0.0f, 64.0f / 255.0f), RichText::ParseColor("#00000040"));
    // Names are matched whatever their case.
    EXPECT_EQ(Color::cyan(), RichText::ParseColor("Cyan"));
    EXPECT_FALSE(RichText::ParseColor("#ggg").has_value());
    EXPECT_FALSE(RichText::ParseColor("").has_value());
    EXPECT_FALSE(RichText::ParseColor("#").has_value());
}

}  // namespace engine
