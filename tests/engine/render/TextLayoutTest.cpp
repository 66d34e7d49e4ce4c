#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UIDrawItem.h"

namespace engine {

namespace {

// Every character 10 pixels wide; lines 20 pixels high (30 for text with a size tag).
Vector2 Fixed(const TextRun& run, std::string_view piece) {
    return {10.0f * static_cast<float>(piece.size()), run.size > 0.0f ? 30.0f : 20.0f};
}

std::vector<TextLayout::Placed> Lay(std::string_view text, float width, TextAnchor anchor = TextAnchor::UpperLeft,
                                    float height = 100.0f) {
    return TextLayout::Layout(RichText::Parse(text, Color::white()), Rect(0, 0, width, height), anchor, Fixed);
}

// The lines as laid out: the texts of the runs, joined, line by line.
std::vector<std::string> Lines(const std::vector<TextLayout::Placed>& placed) {
    std::vector<std::string> lines;
    float y = -1.0f;
    for (const auto& p : placed) {
        if (lines.empty() || p.offset.y + p.size.y != y) {
            lines.emplace_back();
            y = p.offset.y + p.size.y;
        }
        lines.back() += p.run.text;
    }
    return lines;
}

}  // namespace

TEST(TextLayout, LinesBreakBeforeTheWordThatDoesNotFit) {
    EXPECT_EQ((std::vector<std::string>{"one two", "three"}), Lines(Lay("one two three", 80)));
    EXPECT_EQ((std::vector<std::string>{"one two three"}), Lines(Lay("one two three", 130)));
    // Newlines break; a word longer than the line stays whole.
    EXPECT_EQ((std::vector<std::string>{"a", "b c"}), Lines(Lay("a\nb c", 200)));
    EXPECT_EQ((std::vector<std::string>{"tiny", "enormousword", "end"}), Lines(Lay("tiny enormousword end", 60)));
    // An empty line keeps its height.
    auto placed = Lay("a\n\nb", 200);
    ASSERT_EQ(2u, placed.size());
    EXPECT_FLOAT_EQ(40.0f, placed[1].offset.y);
}

TEST(TextLayout, ColoursSurviveTheBreaksAndRunsSitSideBySide) {
    auto placed = Lay("ab <color=red>cd ef</color> gh", 50);
    EXPECT_EQ((std::vector<std::string>{"ab cd", "ef gh"}), Lines(placed));
    ASSERT_EQ(4u, placed.size());
    EXPECT_EQ(Color::white(), placed[0].run.color);
    EXPECT_EQ("ab ", placed[0].run.text);
    EXPECT_EQ(Color::red(), placed[1].run.color);
    EXPECT_FLOAT_EQ(30.0f, placed[1].offset.x);
    EXPECT_EQ(Color::red(), placed[2].run.color);
    EXPECT_EQ("ef", placed[2].run.text);
    EXPECT_FLOAT_EQ(0.0f, placed[2].offset.x);
    EXPECT_FLOAT_EQ(20.0f, placed[2].offset.y);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        Vector2 first;  // where "abcd" (40 x 20) starts in a 100 x 100 rectangle
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},      {TextAnchor::UpperCenter, {30, 0}},  {TextAnchor::UpperRight, {60, 0}},
        {TextAnchor::MiddleLeft, {0, 40}},    {TextAnchor::MiddleCenter, {30, 40}}, {TextAnchor::MiddleRight, {60, 40}},
        {TextAnchor::LowerLeft, {0, 80}},     {TextAnchor::LowerCenter, {30, 80}}, {TextAnchor::LowerRight, {60, 80}},
    };
    for (const Case& c : cases) {
        auto placed = Lay("abcd", 100, c.anchor);
        ASSERT_EQ(1u, placed.size());
        EXPECT_FLOAT_EQ(c.first.x, placed[0].offset.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(c.first.y, placed[0].offset.y) << static_cast<int>(c.anchor);
    }
    // Two lines centred: each line on its own, the block as a whole.
    auto two = Lay("abcdef\nab", 100, TextAnchor::MiddleCenter);
    ASSERT_EQ(2u, two.size());
    EXPECT_FLOAT_EQ(20.0f, two[0].offset.x);
    EXPECT_FLOAT_EQ(30.0f, two[0].offset.y);
    EXPECT_FLOAT_EQ(40.0f, two[1].offset.x);
    // A taller run makes its line taller; the smaller one sits at the bottom of it.
    auto mixed = Lay("a<size=50>B</size>", 100);
    ASSERT_EQ(2u, mixed.size());
    EXPECT_FLOAT_EQ(10.0f, mixed[0].offset.y);
    EXPECT_FLOAT_EQ(0.0f, mixed[1].offset.y);
}

}  // namespace engine

namespace engine {

namespace {

// Every character half the font size wide; lines as high as the font size.
Vector2 HalfWidth(const TextRun&, std::string_view piece, float pixels) {
    return {0.5f * pixels * static_cast<float>(piece.size()), pixels};
}

UIDrawItem LabelItem(std::string text, float width, float height, float pixels) {
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Text;
    item.rect = Rect(100, 100, width, height);
    item.text = std::move(text);
    item.color = Color::white();
    item.richText = true;
    item.fontPixels = pixels;
    item.fontUnitPixels = 1.0f;
    item.alignment = TextAnchor::UpperLeft;
    return item;
}

float RightEdge(const TextLayout::Label& label) {
    float right = 0.0f;
    for (const auto& p : label.placed) right = std::max(right, p.offset.x + p.size.x);
    return right;
}

}  // namespace

TEST(TextLayout, LinesWrapOrRunOnAndRowsBelowTheRectangleOverflowOrAreLeftOut) {
    struct Case {
        HorizontalWrapMode horizontal;
        VerticalWrapMode vertical;
        std::vector<std::string> lines;
        bool fits;
    };
    // "aa bb cc dd" at 20 px (10 px a character) in a 60 x 45 label: two lines of 20 px fit.
    const Case cases[] = {
        {HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, {"aa bb", "cc dd"}, true},
        {HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow, {"aa bb cc dd"}, false},
        {HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, {"aa bb", "cc dd"}, true},
    };
    for (const Case& c : cases) {
        UIDrawItem item = LabelItem("aa bb cc dd", 60, 45, 20);
        item.horizontalOverflow = c.horizontal;
        item.verticalOverflow = c.vertical;
        auto label = TextLayout::LayoutLabel(item, HalfWidth);
        EXPECT_EQ(c.lines, Lines(label.placed)) << static_cast<int>(c.horizontal) << static_cast<int>(c.vertical);
        EXPECT_EQ(c.fits, label.fits);
        EXPECT_FLOAT_EQ(20.0f, label.fontPixels);
    }
    // Three lines in room for two: overflowing, the third hangs below; truncated, it is left out.
    UIDrawItem three = LabelItem("aa bb cc dd ee", 60, 45, 20);
    EXPECT_EQ(3u, Lines(TextLayout::LayoutLabel(three, HalfWidth).placed).size());
    EXPECT_FALSE(TextLayout::LayoutLabel(three, HalfWidth).fits);
    three.verticalOverflow = VerticalWrapMode::Truncate;
    auto cut = TextLayout::LayoutLabel(three, HalfWidth);
    EXPECT_EQ((std::vector<std::string>{"aa bb", "cc dd"}), Lines(cut.placed));
    EXPECT_FALSE(cut.fits) << "a label that leaves out lines does not show its whole text";
}

TEST(TextLayout, BestFitTakesTheLargestWholeSizeThatFitsBetweenTheSmallestAndTheSetSize) {
    struct Case {
        std::string text;
        float minPixels;
        float expected;
        bool fits;
    };
    // 16 characters on one line in a 200 x 50 label: 25 px at most (12.5 px a character).
    const Case cases[] = {
        {std::string(16, 'W'), 10, 25, true},
        {std::string(16, 'W'), 30, 30, false},  // none fits: the smallest size
        {"short", 10, 40, true},                // the set size fits: kept
        {"", 10, 40, true},
    };
    for (const Case& c : cases) {
        UIDrawItem item = LabelItem(c.text, 200, 50, 40);
        item.horizontalOverflow = HorizontalWrapMode::Overflow;
        item.minFontPixels = c.minPixels;
        auto label = TextLayout::LayoutLabel(item, HalfWidth);
        EXPECT_FLOAT_EQ(c.expected, label.fontPixels) << c.text;
        EXPECT_EQ(c.fits, label.fits) << c.text;
        for (const auto& p : label.placed) EXPECT_FLOAT_EQ(c.expected, p.run.size) << "drawn at the fitted size";
    }
    // Wrapping, the words may share out over lines as long as each fits and the lines fit
    // the height: "aaaa bbbb" in 100 x 100 at up to 60 px fits on two lines of 25 px.
    UIDrawItem wrapped = LabelItem("aaaa bbbb", 100, 100, 60);
    wrapped.minFontPixels = 8;
    auto two = TextLayout::LayoutLabel(wrapped, HalfWidth);
    EXPECT_FLOAT_EQ(50.0f, two.fontPixels);
    EXPECT_EQ((std::vector<std::string>{"aaaa", "bbbb"}), Lines(two.placed));
    // Sized runs shrink with the label.
    UIDrawItem sized = LabelItem("<size=20>ab</size>cd", 40, 100, 40);
    sized.minFontPixels = 4;
    auto mixed = TextLayout::LayoutLabel(sized, HalfWidth);
    ASSERT_EQ(2u, mixed.placed.size());
    EXPECT_FLOAT_EQ(mixed.fontPixels / 2.0f, mixed.placed[0].run.size);
    EXPECT_LE(RightEdge(mixed), 40.0f);
}

TEST(TextLayout, AFocusedFieldKeepsOneLineAndScrollsSoTheCaretAtItsEndShows) {
    // 10 px a character in a 100 px field.
    UIDrawItem item = LabelItem("abc def", 100, 30, 20);
    item.caret = true;
    item.alignment = TextAnchor::MiddleLeft;
    auto fitting = TextLayout::LayoutLabel(item, HalfWidth);
    EXPECT_FALSE(fitting.clipped);
    ASSERT_TRUE(fitting.caret.has_value());
    EXPECT_FLOAT_EQ(70.0f, fitting.caret->x);  // right after the text
    EXPECT_FLOAT_EQ(20.0f, fitting.caret->height);

    item.text = "abcdefghijklmno";  // 150 px: one line, scrolled left by what does not show
    auto scrolled = TextLayout::LayoutLabel(item, HalfWidth);
    EXPECT_EQ((std::vector<std::string>{"abcdefghijklmno"}), Lines(scrolled.placed));
    EXPECT_TRUE(scrolled.clipped);
    ASSERT_TRUE(scrolled.caret.has_value());
    EXPECT_FLOAT_EQ(100.0f, scrolled.caret->xMax());
    EXPECT_FLOAT_EQ(100.0f - scrolled.caret->width, RightEdge(scrolled));
    EXPECT_LT(scrolled.placed.front().offset.x, 0.0f);

    // Centred and empty: the caret stands in the middle.
    item.text.clear();
    item.alignment = TextAnchor::MiddleCenter;
    auto empty = TextLayout::LayoutLabel(item, HalfWidth);
    ASSERT_TRUE(empty.caret.has_value());
    EXPECT_FLOAT_EQ(50.0f, empty.caret->x);
    EXPECT_FLOAT_EQ(5.0f, empty.caret->y);
}

}  // namespace engine
