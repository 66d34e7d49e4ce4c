#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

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
