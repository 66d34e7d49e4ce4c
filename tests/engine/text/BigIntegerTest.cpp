/*
 * Pins down the behaviour of BigInteger: arithmetic, comparison, text, hashing, conversion to and
 * from built-in numbers, JSON and storage. Most tests walk a table of inputs with results worked
 * out by hand and name the current case through SCOPED_TRACE. Values too wide for a literal come
 * from Parse or Pow, so a fault in either can show up in tests of other operations. Exception
 * types and several messages are checked as well, and so form part of the contract.
 */
#include "engine/text/BigInteger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

BigInteger Big(const char* text) { return BigInteger::Parse(text); }

BigInteger PowerOfTwo(int exponent) { return BigInteger::Pow(2, exponent); }

// The remainder takes the sign of the dividend, so that quotient * b + remainder gives a again:
// for -7 and 2 that is -3 * 2 - 1 = -7. Rounding down instead would give -4 and 1.
TEST(BigIntegerArithmetic, DivisionAndRemainderTruncateTowardZero) {
    struct Case {
        BigInteger a, b, quotient, remainder;
    };
    const std::vector<Case> cases = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {6, -3, -2, 0},
        {0, -5, 0, 0},
        {1, 2, 0, 1},
        {-1, 2, 0, -1},
        {Big("-1000000000000000000000000000001"), Big("1000000000000000"), Big("-1000000000000000"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " / " + c.b.ToString());
        EXPECT_EQ(c.a / c.b, c.quotient);
        EXPECT_EQ(c.a % c.b, c.remainder);

        // DivRem returns the quotient and hands the remainder back through its last argument; both
        // must agree with the separate operators.
        BigInteger remainder;
        EXPECT_EQ(BigInteger::DivRem(c.a, c.b, remainder), c.quotient);
        EXPECT_EQ(remainder, c.remainder);

        // The compound operators change their left side, so they work on copies of the table's
        // values.
        BigInteger compound = c.a;
        compound /= c.b;
        EXPECT_EQ(compound, c.quotient);
        compound = c.a;
        compound %= c.b;
        EXPECT_EQ(compound, c.remainder);
    }
}

TEST(BigIntegerArithmetic, DivisionByZeroThrowsDomainError) {
    const BigInteger zero;
    const BigInteger x = 5;
    // Covers each way to divide, including a plain int 0 on the right and zero divided by zero,
    // which gets no special result.
    const std::vector<std::function<void()>> operations = {
        [&] { (void)(x / zero); },
        [&] { (void)(x % zero); },
        [&] { BigInteger y = x; y /= zero; },
        [&] { BigInteger y = x; y %= 0; },
        [&] { BigInteger r; (void)BigInteger::DivRem(x, zero, r); },
        [&] { (void)(zero / zero); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            operations[i]();
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test through the framework.
            ADD_FAILURE() << "no exception";
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Attempted to divide by zero.");
        }
    }
}

TEST(BigIntegerArithmetic, MixesWithBuiltInIntegersAndCarriesPastSixtyFourBits) {
    // The largest 64-bit value, 2^64 - 1: adding 1 must carry into a second limb, and its square
    // is 2^128 - 2^65 + 1.
    const BigInteger max = std::numeric_limits<unsigned long long>::max();
    EXPECT_EQ((max + 1).ToString(), "18446744073709551616");
    EXPECT_EQ((1 + max).ToString(), "18446744073709551616");
    EXPECT_EQ((max * max).ToString(), "340282366920938463426481119284349108225");
    EXPECT_EQ((0 - max).ToString(), "-18446744073709551615");
    // The conversion comes before the minus sign, because negating LLONG_MIN as a long long would
    // overflow.
    EXPECT_EQ(-BigInteger(LLONG_MIN), Big("9223372036854775808"));

    BigInteger counter = max;
    // The postfix forms return the old value and the prefix forms the new one. The counter crosses
    // 2^64 and comes back twice, so both carry and borrow are exercised.
    EXPECT_EQ(counter++, max);
    EXPECT_EQ(counter, max + 1);
    EXPECT_EQ(--counter, max);
    EXPECT_EQ(counter--, max);
    EXPECT_EQ(++counter, max);
}

TEST(BigIntegerArithmetic, PowAndHelpers) {
    EXPECT_EQ(BigInteger::Pow(10, 30).ToString(), "1000000000000000000000000000000");
    EXPECT_EQ(BigInteger::Pow(-3, 3), -27);
    // Zero to the power zero is defined as 1, while a negative exponent is refused, since the
    // result would not be an integer.
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
    EXPECT_THROW(BigInteger::Pow(2, -1), std::out_of_range);

    EXPECT_EQ(BigInteger::Abs(-5), 5);
    EXPECT_EQ(BigInteger::Negate(5), -5);
    EXPECT_EQ(BigInteger::Min(-5, 3), -5);
    EXPECT_EQ(BigInteger::Max(-5, 3), 3);
    EXPECT_EQ(BigInteger::Zero(), 0);
    EXPECT_EQ(BigInteger::One(), 1);
    EXPECT_EQ(BigInteger::MinusOne(), -1);

    struct Case {
        BigInteger value;
        int sign;
        bool even;
    };
    // The wide cases have 201 bits, so sign and parity must hold beyond one limb; -2^200 - 1 is
    // odd and negative.
    const std::vector<Case> cases = {
        {0, 0, true}, {-4, -1, true}, {-3, -1, false}, {7, 1, false}, {PowerOfTwo(200), 1, true}, {-PowerOfTwo(200) - 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.Sign(), c.sign);
        EXPECT_EQ(c.value.IsEven(), c.even);
        EXPECT_EQ(c.value.IsZero(), c.sign == 0);
    }
    // IsOne looks at the sign too, so -1 does not count as one.
    EXPECT_TRUE(BigInteger(1).IsOne());
    EXPECT_FALSE(BigInteger(-1).IsOne());
}

TEST(BigIntegerCompare, AgainstBuiltInsInBothOrdersUsesMathematicalValues) {
    const BigInteger five = 5;
    EXPECT_TRUE(five == 5);
    // Having the built-in on the left matters: these lines must compile and give the mirrored
    // answer, as must `<=>`.
    EXPECT_TRUE(5 == five);
    EXPECT_TRUE(4 < five);
    EXPECT_TRUE(five > 4);
    EXPECT_TRUE(five <= 5u);
    EXPECT_TRUE(6LL >= five);
    EXPECT_EQ(five <=> 5, std::strong_ordering::equal);
    EXPECT_EQ(3 <=> five, std::strong_ordering::less);

    // Unlike built-in mixed comparisons, -1 is never converted to a huge unsigned.
    const BigInteger minusOne = -1;
    EXPECT_TRUE(minusOne < 0u);
    EXPECT_TRUE(minusOne != std::numeric_limits<unsigned long long>::max());
    EXPECT_TRUE(BigInteger(std::numeric_limits<unsigned long long>::max()) == std::numeric_limits<unsigned long long>::max());

    // 2^64 is one more than the largest unsigned 64-bit value, and its negative lies below
    // LLONG_MIN, so neither comparison can be made by narrowing to a built-in type.
    const BigInteger huge = PowerOfTwo(64);
    EXPECT_TRUE(huge > std::numeric_limits<unsigned long long>::max());
    EXPECT_TRUE(LLONG_MIN > -huge);
    EXPECT_TRUE(huge > five);
    EXPECT_EQ(-huge <=> -five, std::strong_ordering::less);
}

TEST(BigIntegerText, ParseAndPrintRoundTrip) {
    const std::string hundredDigits = "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890";
    // Makes sure the literal really has the length its name promises, as a miscounted digit would
    // be hard to spot.
    ASSERT_EQ(hundredDigits.size(), 100u);
    // Chunk edges of the parser (18 digits per step) are covered by 18/19/36/37 digits.
    const std::vector<std::string> texts = {
        "0",
        "7",
        "-1",
        "123456789012345678",
        "1234567890123456789",
        "-123456789012345678901234567890123456",
        "1000000000000000000000000000000000001",
        "-9223372036854775808",
        "-9223372036854775809",  // either side of the 64-bit range, written two ways
        "9223372036854775807",
        "9223372036854775808",
        "18446744073709551616",
        hundredDigits,
        "-" + hundredDigits,
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BigInteger::Parse(text).ToString(), text);
    }
    // A 1 followed by 99 zeros has 100 digits and equals 10^99, which checks the parser against
    // Pow instead of against its own printing.
    EXPECT_EQ(BigInteger::Parse("1" + std::string(99, '0')), BigInteger::Pow(10, 99));
    // 37 nines are 10^37 - 1, so the negative is 1 - 10^37.
    EXPECT_EQ(BigInteger::Parse("-" + std::string(37, '9')), 1 - BigInteger::Pow(10, 37));
}

TEST(BigIntegerText, ParseNormalisesSignSpaceAndLeadingZeros) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // White space is accepted on both sides, along with one sign. Printing then gives the single
    // normal form, without a plus sign or leading zeros.
    const std::vector<Case> cases = {
        {"  +42\t", "42"},
        {"\n-17 ", "-17"},
        {"-0", "0"},
        {"007", "7"},  // decimal, never octal
        {"0000000000000000000000000000000000000012", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.printed);
    }
    // There is no negative zero: the sign is dropped once the digits turn out to be zero.
    EXPECT_EQ(BigInteger::Parse("-0").Sign(), 0);
}

TEST(BigIntegerText, RejectsAnythingButDecimalIntegers) {
    // White space inside a number, a second sign, a fraction, an exponent and a hex prefix are all
    // refused. The last entry consists of non-ASCII digits, which do not count as digits here.
    const std::vector<std::string> texts = {"", "   ", "-", "+", "12a", "1.5", "--1", "+-1", "1 2", "0x1F", "1e5", "١٢"};
    for (const auto& text : texts) {
        SCOPED_TRACE("'" + text + "'");
        try {
            (void)BigInteger::Parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "The value could not be parsed.");
        }
        // A failed TryParse must leave the caller's value as it was, so it starts from 99 and not
        // from a default.
        BigInteger untouched = 99;
        EXPECT_FALSE(BigInteger::TryParse(text, untouched));
        EXPECT_EQ(untouched, 99);
    }
}

TEST(BigIntegerText, StreamFmtAndHashAgreeWithToString) {
    const BigInteger value = Big("-123456789012345678901234567890");
    std::ostringstream out;
    out << value;
    EXPECT_EQ(out.str(), value.ToString());
    EXPECT_EQ(fmt::format("{}", value), value.ToString());
    // Width and alignment apply to the number as a whole: -12 takes three characters, so a width
    // of 5 adds two spaces in front.
    EXPECT_EQ(fmt::format("[{:>5}]", BigInteger(-12)), "[  -12]");

    // Equal values must hash alike however they were made, or lookups would miss them: 2^99 * 2
    // has to find the stored 2^100.
    std::unordered_set<BigInteger> seen = {value, 0, PowerOfTwo(100)};
    EXPECT_TRUE(seen.contains(Big("-123456789012345678901234567890")));
    EXPECT_TRUE(seen.contains(Big("-0")));
    EXPECT_TRUE(seen.contains(PowerOfTwo(99) * 2));
    EXPECT_FALSE(seen.contains(-value));
    // A zero left over from a subtraction must hash like a plain zero, whatever the operands were.
    EXPECT_EQ(std::hash<BigInteger>{}(PowerOfTwo(70) - PowerOfTwo(70)), std::hash<BigInteger>{}(0));
}

TEST(BigIntegerConvert, FromFloatingTruncatesTowardZeroAndIsExact) {
    struct Case {
        double value;
        const char* expected;
    };
    // 1e30 has no exact double, so the expected text is the value the double really holds, not a 1
    // with 30 zeros.
    const std::vector<Case> doubles = {
        {2.9, "2"},
        {-2.9, "-2"},
        {0.999, "0"},
        {-0.5, "0"},
        {-0.0, "0"},
        {4503599627370495.5, "4503599627370495"},  // 2^52 - 0.5: the fraction bit must go, not round
        {9223372036854775808.0, "9223372036854775808"},
        {1e30, "1000000000000000019884624838656"},
        {-1e30, "-1000000000000000019884624838656"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigInteger(c.value).ToString(), c.expected);
    }
    EXPECT_EQ(BigInteger(2.9f), 2);
    EXPECT_EQ(BigInteger(-2.9f), -2);
    // The nearest float to 1e30 differs from the nearest double, hence different digits from those
    // in the table above.
    EXPECT_EQ(BigInteger(1e30f).ToString(), "1000000015047466219876688855040");
    // The largest double has 53 one bits at the top of a 1024-bit number, which is 2^1024 - 2^971.
    EXPECT_EQ(BigInteger(std::numeric_limits<double>::max()), BigInteger::Pow(2, 1024) - BigInteger::Pow(2, 971));
    EXPECT_EQ(BigInteger(-0.5).Sign(), 0);
}

TEST(BigIntegerConvert, FromNanOrInfinityThrowsOverflow) {
    const std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity()};
    for (double value : values) {
        SCOPED_TRACE(value);
        EXPECT_THROW(BigInteger{value}, std::overflow_error);
        // NaN and the infinities survive the cast to float, so the same three values test that
        // constructor too.
        EXPECT_THROW(BigInteger{static_cast<float>(value)}, std::overflow_error);
    }
}

TEST(BigIntegerConvert, ToFloatingRoundsToNearest) {
    struct Case {
        BigInteger value;
        double expected;
    };
    // Doubles hold 53 bits, so from 2^53 on they are 2 apart. There 2^53 + 3 lies midway between
    // +2 and +4 and goes to +4, whose last bit is even. At 2^80 the spacing is 2^28, which makes
    // 2^27 exactly half a step. At the top, 2^1024 - 2^970 is midway between the largest double
    // and 2^1024, so it becomes infinity, while one less stays finite.
    const std::vector<Case> doubles = {
        {0, 0.0},
        {-3, -3.0},
        {PowerOfTwo(53) + 1, 9007199254740992.0},  // tie: to even
        {PowerOfTwo(53) + 3, 9007199254740996.0},  // tie: to even, upward
        // Half an ulp plus one far below the top 64 bits: only a sticky bit sees it.
        {PowerOfTwo(80) + PowerOfTwo(27) + 1, std::ldexp(1.0, 80) + std::ldexp(1.0, 28)},
        {PowerOfTwo(80) + PowerOfTwo(27), std::ldexp(1.0, 80)},
        {-(PowerOfTwo(80) + PowerOfTwo(27) + 1), -(std::ldexp(1.0, 80) + std::ldexp(1.0, 28))},
        {PowerOfTwo(1024) - PowerOfTwo(970), std::numeric_limits<double>::infinity()},  // rounds up past max
        {PowerOfTwo(1024) - PowerOfTwo(970) - 1, std::numeric_limits<double>::max()},
        {-BigInteger::Pow(10, 400), -std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(static_cast<double>(c.value), c.expected);
    }

    struct FloatCase {
        BigInteger value;
        float expected;
    };
    // Floats hold 24 bits, so at 2^70 they are 2^47 apart and 2^46 is half a step. A double would
    // lose the final +1, turning the value into a tie that then rounds down to even. 10^39 is
    // above the largest float, about 3.4 * 10^38.
    const std::vector<FloatCase> floats = {
        {PowerOfTwo(24) + 1, 16777216.0f},
        {PowerOfTwo(24) + 3, 16777220.0f},
        // Would come out low if the value went through double first.
        {PowerOfTwo(70) + PowerOfTwo(46) + 1, std::ldexp(1.0f, 70) + std::ldexp(1.0f, 47)},
        {BigInteger(1e30f), 1e30f},
        {BigInteger::Pow(10, 39), std::numeric_limits<float>::infinity()},
        {-BigInteger::Pow(10, 39), -std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(static_cast<float>(c.value), c.expected);
    }
}

TEST(BigIntegerConvert, ToIntThrowsOutsideTheRange) {
    // Both ends of each range must convert; the minimum is the delicate one, as its magnitude is
    // one more than the maximum.
    EXPECT_EQ(static_cast<int>(BigInteger(INT_MAX)), INT_MAX);
    EXPECT_EQ(static_cast<int>(BigInteger(INT_MIN)), INT_MIN);
    EXPECT_EQ(static_cast<long long>(BigInteger(LLONG_MAX)), LLONG_MAX);
    EXPECT_EQ(static_cast<long long>(BigInteger(LLONG_MIN)), LLONG_MIN);
    EXPECT_EQ(static_cast<long long>(BigInteger(-42)), -42);

    // Starts with the first value outside on either side, then one far outside. Such values throw
    // instead of being cut down to their low bits.
    const std::vector<BigInteger> int32Out = {BigInteger(INT_MAX) + 1, BigInteger(INT_MIN) - 1, PowerOfTwo(100)};
    for (const auto& value : int32Out) {
        SCOPED_TRACE(value.ToString());
        try {
            (void)static_cast<int>(value);
            ADD_FAILURE() << "converted";
        } catch (const std::overflow_error& e) {
            EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
        }
    }
    const std::vector<BigInteger> int64Out = {BigInteger(LLONG_MAX) + 1, BigInteger(LLONG_MIN) - 1, -PowerOfTwo(100)};
    for (const auto& value : int64Out) {
        SCOPED_TRACE(value.ToString());
        try {
            (void)static_cast<long long>(value);
            ADD_FAILURE() << "converted";
        } catch (const std::overflow_error& e) {
            // The message names the target width, so it differs from the int conversion above.
            EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int64.");
        }
    }
}

TEST(BigIntegerJson, WritesDecimalStringsAndReadsStringsOrIntegers) {
    const BigInteger big = Big("-123456789012345678901234567890");
    // Written as a string because a JSON number of this size would be read back as a
    // floating-point value and lose digits.
    const nlohmann::json written = big;
    EXPECT_EQ(written, nlohmann::json("-123456789012345678901234567890"));
    EXPECT_EQ(written.get<BigInteger>(), big);

    struct Case {
        nlohmann::json json;
        BigInteger expected;
    };
    // Strings follow the rules of Parse, including spaces and a plus sign. Plain JSON integers are
    // read over the whole signed and unsigned 64-bit ranges, so both extremes are listed.
    const std::vector<Case> cases = {
        {nlohmann::json::parse(R"("18446744073709551616")"), PowerOfTwo(64)},
        {nlohmann::json::parse(R"(" +7 ")"), 7},
        {nlohmann::json::parse("-9223372036854775808"), LLONG_MIN},
        {nlohmann::json::parse("18446744073709551615"), std::numeric_limits<unsigned long long>::max()},
        {nlohmann::json::parse("0"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.dump());
        EXPECT_EQ(c.json.get<BigInteger>(), c.expected);
    }

    // Goes through dumped text and back, as a saved document would, with a value of 91 digits.
    const auto saved = nlohmann::json::parse(nlohmann::json{{"gold", PowerOfTwo(300)}}.dump());
    EXPECT_EQ(saved.at("gold").get<BigInteger>(), PowerOfTwo(300));
}

TEST(BigIntegerJson, RejectsOtherValuesWithTypeError) {
    // 1e3 is a whole number, but the JSON parser stores it as floating point, so it is refused
    // like 1.5. Strings that are not numbers also end in type_error here, not in the
    // invalid_argument that Parse throws.
    const std::vector<const char*> documents = {"1.5", "1e3", "true", "null", "[1]", R"({"v":1})", R"("12a")", R"("")"};
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        // Parsed outside the expectation, so that only the conversion can satisfy it.
        const auto json = nlohmann::json::parse(document);
        EXPECT_THROW((void)json.get<BigInteger>(), nlohmann::json::type_error);
    }
}

TEST(BigIntegerText, StoredNumbersOfMoreThanAThousandDigitsAreRefused) {
    // Exactly 1000 digits, the longest text ParseStored accepts.
    const std::string thousand = "9" + std::string(999, '0');
    EXPECT_EQ(BigInteger::ParseStored(thousand).ToString(), thousand);
    // Sign and spaces are no digits.
    EXPECT_EQ(BigInteger::ParseStored("  -" + thousand + " ").ToString(), "-" + thousand);
    // Lengths of 1001, 1002 with the sign, and a million. The signed one shows that a minus sign
    // does not change the digit limit.
    for (const std::string& tooLong : {thousand + "0", "-" + thousand + "1", std::string(1000000, '7')}) {
        SCOPED_TRACE(tooLong.size());
        try {
            (void)BigInteger::ParseStored(tooLong);
            ADD_FAILURE() << "parsed";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("more than the 1000"), std::string::npos) << e.what();
        }
        // A saved record refuses it the same way.
        EXPECT_THROW((void)nlohmann::json(tooLong).get<BigInteger>(), nlohmann::json::out_of_range);
    }
    // Short text that is no number keeps the error of Parse; out_of_range is for length alone.
    EXPECT_THROW((void)BigInteger::ParseStored("12a"), std::invalid_argument);
    EXPECT_EQ(BigInteger::Parse(std::string(1001, '1')).ToString(), std::string(1001, '1')) << "Parse has no limit";
}

// The backend keeps four limbs inline. capacity() reports the inline count
// until the value has been moved to the heap, and heap buffers are always
// bigger, so it tells whether an operation allocated for its result. (Chosen
// over replacing global operator new, which would reach into every other test
// in this binary.) cpp_int's default backend fails this for the products: it
// asks for limbs(a)+limbs(b) before normalising.
TEST(BigIntegerStorage, ValuesUpTo128BitsAddAndMultiplyWithoutAllocating) {
    using Base = BigInteger::Backend::backend_type;
    const auto inlineLimbs = Base::internal_limb_count;
    // The capacity equals the inline count only while the value has not moved to the heap, so
    // equality is the whole test.
    auto isInline = [&](const BigInteger& v) { return v.Value().backend().capacity() == inlineLimbs; };

    const BigInteger below63 = PowerOfTwo(63) - 1;
    const BigInteger wide = PowerOfTwo(100) + 12345;
    // The largest 128-bit value. Its square, 2^256 - 2^129 + 1, still fits in 256 bits and so
    // needs all four inline limbs.
    const BigInteger widest = PowerOfTwo(128) - 1;
    struct Case {
        BigInteger a, b;
    };
    const std::vector<Case> cases = {
        {below63, below63}, {-below63, below63}, {wide, 3}, {wide, -below63}, {widest, widest}, {-widest, widest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + ", " + c.b.ToString());
        // Checks the operands first: if one were already on the heap, the results below would say
        // nothing about the operators.
        ASSERT_TRUE(isInline(c.a));
        EXPECT_TRUE(isInline(c.a + c.b));
        EXPECT_TRUE(isInline(c.a - c.b));
        EXPECT_TRUE(isInline(c.a * c.b));
        // The compound forms write into an existing value, a separate path from the binary
        // operators, so they are checked on copies.
        BigInteger sum = c.a;
        sum += c.b;
        EXPECT_TRUE(isInline(sum));
        BigInteger product = c.a;
        product *= c.b;
        EXPECT_TRUE(isInline(product));
    }
    // And the check does see the heap once a value outgrows the inline limbs.
    EXPECT_FALSE(isInline(PowerOfTwo(256)));
}

}  // namespace
}  // namespace engine
