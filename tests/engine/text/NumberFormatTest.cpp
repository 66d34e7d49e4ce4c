/*
 * Pins the exact text NumberFormat produces, mostly with tables of input and expected string. N0
 * and N group thousands, F writes fixed decimals without grouping, D pads whole numbers with
 * zeros, and G writes the shortest text that still identifies the value. N and F share a case type
 * and the same rounding: the stored binary value counts, and exact ties go away from zero. The
 * last test uses random bit patterns instead of a table and parses each text back.
 */
#include "engine/text/NumberFormat.h"

#include "engine/text/BigInteger.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberFormatN0, GroupsThousands) {
    struct Case {
        long long value;
        const char* expected;
    };
    // The smallest long long is here because its magnitude, 9223372036854775808, does not fit in a
    // long long, so simply negating the value before formatting would overflow.
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-1234, "-1,234"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {std::numeric_limits<long long>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberFormat::N0(c.value), c.expected);
        // The same table runs through the BigInteger overload, so both must agree on grouping and
        // sign.
        EXPECT_EQ(NumberFormat::N0(BigInteger(c.value)), c.expected);
    }
    EXPECT_EQ(NumberFormat::N0(BigInteger::Pow(10, 30)), "1,000,000,000,000,000,000,000,000,000,000");
    EXPECT_EQ(NumberFormat::N0(-BigInteger::Pow(10, 20) - 1), "-100,000,000,000,000,000,001");
}

// Shared by the N and F tests. A negative number of decimals counts as zero, as the case 12.0 with
// -3 shows.
struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

TEST(NumberFormatN, GroupsAndRoundsHalfAwayFromZero) {
    // Rounding has to come before grouping, because a carry can add a digit: -999999.5 without
    // decimals first becomes -1000000 and only then gets its two commas. NaN and the infinities
    // ignore the number of decimals.
    const std::vector<FixedCase> cases = {
        {1234.5, 2, "1,234.50"},
        {0.0, 2, "0.00"},
        {-1234.567, 1, "-1,234.6"},
        {1234.565, 2, "1,234.57"},  // binary value lies above the tie
        {999.995, 2, "1,000.00"},   // the carry opens a new group
        {999.5, 0, "1,000"},
        {-999999.5, 0, "-1,000,000"},
        {0.125, 2, "0.13"},  // exact tie
        {-0.004, 2, "0.00"},
        {1e21, 0, "1,000,000,000,000,000,000,000"},
        {12.0, -3, "12"},
        {kNaN, 2, "NaN"},
        {-kInf, 2, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " N" << c.decimals);
        EXPECT_EQ(NumberFormat::N(c.value, c.decimals), c.expected);
    }
}

TEST(NumberFormatF, RoundsTheExactBinaryValueHalfAwayFromZero) {
    // 3.25 and 2.5 are exact in binary and so are real ties; rounding half to even would give 3.2
    // and 2 instead of 3.3 and 3. The value 0.1 with 20 decimals shows that digits come from the
    // stored number, not from its shortest text padded with zeros. 1e300 needs 301 digits before
    // the point, which matters to any buffer of fixed size.
    const std::vector<FixedCase> cases = {
        {3.25, 1, "3.3"},
        {-3.25, 1, "-3.3"},
        {0.25, 1, "0.3"},
        {-0.05, 1, "-0.1"},
        {2.675, 2, "2.67"},  // 2.67499999... in binary
        {1.005, 2, "1.00"},  // 1.00499999...
        {99.95, 1, "100.0"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.4999999999999999, 0, "0"},
        {1234567.891, 2, "1234567.89"},
        {1.0, 3, "1.000"},
        {0.1, 20, "0.10000000000000000555"},
        {std::numeric_limits<double>::denorm_min(), 3, "0.000"},
        {1e300, 0, "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
        {kInf, 1, "Infinity"},
        {kNaN, 0, "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " F" << c.decimals);
        EXPECT_EQ(NumberFormat::F(c.value, c.decimals), c.expected);
    }
}

TEST(NumberFormatF, ResultsThatRoundToZeroHaveNoSign) {
    // The sign depends on the rounded result, not the input: -0.04 with one decimal becomes 0.0
    // and loses it, while -0.05 in the table above becomes -0.1 and keeps it. These values are too
    // small for grouping, so N and F must give the same text.
    const std::vector<FixedCase> cases = {
        {-0.0, 1, "0.0"}, {-0.04, 1, "0.0"}, {-0.4, 0, "0"}, {-1e-300, 5, "0.00000"}, {-0.0049, 2, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " F" << c.decimals);
        EXPECT_EQ(NumberFormat::F(c.value, c.decimals), c.expected);
        EXPECT_EQ(NumberFormat::N(c.value, c.decimals), c.expected);
    }
}

TEST(NumberFormatD, PadsWithZerosAfterTheSign) {
    struct Case {
        long long value;
        int digits;
        const char* expected;
    };
    // The second number is a minimum count of digits and the sign is not part of it. The smallest
    // long long has 19 digits, so asking for 20 adds one zero after the minus. Zero or a negative
    // count adds nothing.
    const std::vector<Case> cases = {
        {5, 2, "05"},
        {-5, 2, "-05"},
        {123, 2, "123"},
        {0, 3, "000"},
        {0, 0, "0"},
        {7, -1, "7"},
        {std::numeric_limits<long long>::min(), 20, "-09223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " D" << c.digits);
        EXPECT_EQ(NumberFormat::D(c.value, c.digits), c.expected);
    }
}

TEST(NumberFormatG, FloatShortestText) {
    struct Case {
        float value;
        const char* expected;
    };
    // Plain notation ends between 1e14 and 1e15 at the top and between 0.0001 and 0.00001 at the
    // bottom, and exponents have at least two digits. 123456789 is stored as 123456792 in a float;
    // its shortest digits are 12345679, and a zero fills the last place. Unlike F and N, G keeps
    // the sign of negative zero.
    const std::vector<Case> cases = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.5f, "1.5"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},
        {1e14f, "100000000000000"},
        {1e15f, "1E+15"},
        {1e20f, "1E+20"},
        {-1e20f, "-1E+20"},
        {1.25e20f, "1.25E+20"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {0.0001f, "0.0001"},
        {0.00012f, "0.00012"},
        {0.00001f, "1E-05"},
        {1.5e-5f, "1.5E-05"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(NumberFormat::G(c.value), c.expected);
    }
}

TEST(NumberFormatG, DoubleShortestText) {
    struct Case {
        double value;
        const char* expected;
    };
    // Above 15 places, a number stays plain only if its shortest digits fill every place. 1.5e16
    // has 2 digits for 17 places and gets an exponent, 12345678901234568 has 17 for 17 and stays
    // plain, and 123456789012345680 has 17 for 18 and gets one.
    const std::vector<Case> cases = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-2.5, "-2.5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e16, "1.5E+16"},
        {12345678901234568.0, "12345678901234568"},  // as many digits as places: stays plain
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(NumberFormat::G(c.value), c.expected);
    }
}

// Bits must be as wide as Float, or bit_cast does not compile. Float is named by the caller and
// Bits is deduced from the argument.
template <class Float, class Bits>
void ExpectReadsBack(Bits bits) {
    const auto value = std::bit_cast<Float>(bits);
    // NaN has many bit patterns but one text, so it could not read back to the same bits.
    if (!std::isfinite(value)) return;
    const std::string text = NumberFormat::G(value);
    Float back{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(result.ec, std::errc()) << text;
    ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
    // Comparing bits instead of values also tells -0.0 from 0.0, which == treats as equal.
    ASSERT_EQ(std::bit_cast<Bits>(back), bits) << text;
}

TEST(NumberFormatG, EveryTextReadsBackToTheSameBits) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 20000; ++i) {
        // The cast keeps the low 32 of the 64 random bits. A failed ASSERT only leaves the helper,
        // so the loop goes on.
        ExpectReadsBack<float>(static_cast<std::uint32_t>(random()));
        ExpectReadsBack<double>(static_cast<std::uint64_t>(random()));
    }
}

}  // namespace
}  // namespace engine
