/*
 * Checks a float colour, its byte counterpart Color32 and the conversions between them. Going to
 * bytes clamps, scales by 255 and rounds, which loses detail; going to floats divides by 255, and
 * a byte must survive the trip there and back. The remaining tests cover interpolation,
 * arithmetic, named colours, indexing and text, where alpha is mostly treated like the other
 * channels.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(Color32FromColor, ClampsScalesAndRoundsHalvesToEven) {
    struct Case {
        float channel;
        int byte;
    };
    // Ties go to the even byte: 127.5 becomes 128 and 3.5 becomes 4, but 2.5 becomes 2, where
    // rounding halves up would give 3. NaN has to be caught explicitly, since converting it to an
    // integer is undefined in C++.
    const std::vector<Case> cases = {
        {0.0f, 0},
        {1.0f, 255},
        {-0.5f, 0},
        {2.0f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {Mathf::Infinity, 255},
        {1.0f / 255.0f, 1},
        {0.2f, 51},
        {0.5f, 128},           // 127.5
        {0x1.010102p-9f, 0},   // 0.5
        {0x1.414142p-7f, 2},   // 2.5
        {0x1.c1c1c2p-7f, 4},   // 3.5
        {0.1f, 26},            // 25.5
        {0.0099f, 3},          // 2.52: not a half, plain nearest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const Color32 converted = Color(c.channel, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(converted.r, c.byte);
        EXPECT_EQ(converted.a, 255);
    }
    // The half cases above must really be halves for the table to mean anything.
    EXPECT_EQ(0x1.414142p-7f * 255.0f, 2.5f);
    EXPECT_EQ(0x1.c1c1c2p-7f * 255.0f, 3.5f);
    EXPECT_EQ(0.1f * 255.0f, 25.5f);
}

TEST(Color32FromColor, EachChannelIsConvertedSeparately) {
    // Four different results, such as 0.6 * 255 = 153 in blue, so a swapped channel would show.
    EXPECT_EQ(Color32(Color(0.0f, 0.2f, 0.6f, 0.4f)), Color32(0, 51, 153, 102));
    EXPECT_EQ(Color32(Color::clear()), Color32(0, 0, 0, 0));
}

TEST(Color32ToColor, ByteOver255AndEveryByteRoundTrips) {
    const Color c = Color32(255, 0, 51, 128);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 51.0f / 255.0f);
    EXPECT_EQ(c.a, 128.0f / 255.0f);
    // The counter is an int because a byte would wrap from 255 to 0 and never end the loop. Green
    // runs backwards, so it differs from red and blue at every step.
    for (int i = 0; i < 256; ++i) {
        const auto byte = static_cast<std::uint8_t>(i);
        const Color32 original(byte, static_cast<std::uint8_t>(255 - i), byte, 7);
        ASSERT_EQ(Color32(Color(original)), original) << i;
    }
}

TEST(ColorInterpolation, LerpClampsAndLerpUnclampedDoesNot) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::red(), Color::clear(), -3.0f), Color::red());
    // Black and white both have alpha 1, so alpha stays at 1 while the other channels extrapolate
    // to 0 - 1 = -1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), -1.0f), Color(-1.0f, -1.0f, -1.0f, 1.0f));
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::blue(), 2.0f), Color(0.0f, 0.0f, 2.0f, 2.0f));
}

TEST(ColorArithmetic, ComponentWiseIncludingAlpha) {
    const Color c(0.5f, 0.25f, 1.0f, 0.5f);
    EXPECT_EQ(c + Color(0.25f, 0.25f, 0.0f, 0.5f), Color(0.75f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(c - Color(0.5f, 0.25f, 0.5f, 0.5f), Color(0.0f, 0.0f, 0.5f, 0.0f));
    EXPECT_EQ(c * Color(0.5f, 2.0f, 0.0f, 1.0f), Color(0.25f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(c * 2.0f, Color(1.0f, 0.5f, 2.0f, 1.0f));
    EXPECT_EQ(2.0f * c, c * 2.0f);
    EXPECT_EQ(c / 2.0f, Color(0.25f, 0.125f, 0.5f, 0.25f));
    // Equality is exact, unlike vectors.
    EXPECT_NE(c, Color(0.5f, 0.25f, 1.0f, 0.5000001f));
}

TEST(ColorBasics, NamedColoursGrayscaleIndexingAndText) {
    EXPECT_EQ(Color::gray(), Color::grey());
    // Adding two opaque colours gives alpha 2, so one unit of alpha is taken off again.
    EXPECT_EQ(Color::cyan(), Color::green() + Color::blue() - Color(0, 0, 0, 1));
    EXPECT_EQ(Color::magenta(), Color(1.0f, 0.0f, 1.0f, 1.0f));
    // The named yellow is not pure red plus green: it has slightly less green and a trace of blue.
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);

    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
    EXPECT_FLOAT_EQ(Color(0.0f, 1.0f, 0.0f, 0.0f).grayscale(), 0.587f);  // alpha ignored

    Color c = Color::black();
    // Indices 0 to 3 stand for r, g, b and a, and writing through the index changes the channel
    // itself.
    c[1] = 0.5f;
    EXPECT_EQ(c.g, 0.5f);
    EXPECT_EQ(c[3], 1.0f);
    EXPECT_THROW(c[4], std::out_of_range);

    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(Color(0.25f, 0.5f, 0.125f, 0.0f).ToString(), "RGBA(0.250, 0.500, 0.125, 0.000)");
    EXPECT_EQ(Color32(255, 0, 51, 128).ToString(), "RGBA(255, 0, 51, 128)");
}

}  // namespace
}  // namespace engine
