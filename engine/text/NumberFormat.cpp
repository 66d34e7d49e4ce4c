#include "engine/text/NumberFormat.h"

#include "engine/text/BigInteger.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

// More decimals than this only adds zeros nobody reads; the cap keeps a bad
// argument from asking for a gigabyte of text.
constexpr int kMaxDecimals = 1000;

int ClampCount(int count) { return std::clamp(count, 0, kMaxDecimals); }

const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// "1234567" -> "1,234,567"; `digits` holds no sign.
std::string GroupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i % 3) == lead % 3) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

struct FixedParts {
    bool negative = false;
    std::string whole;     // at least one digit
    std::string fraction;  // exactly the requested decimals
};

// Rounds half away from zero on the exact binary value. to_chars prints a
// double's exact decimal expansion once the precision covers all its
// fractional bits, so the digit after the cut decides the rounding alone.
FixedParts ToFixed(double value, int decimals) {
    FixedParts parts;
    int exponent = 0;
    std::frexp(value, &exponent);
    // value = m * 2^(exponent - 53) for an integer m, so that many binary
    // fraction digits, each adding one decimal digit.
    const int exactDigits = std::max(0, std::numeric_limits<double>::digits - exponent);
    const int precision = std::max(exactDigits, decimals + 1);

    // 309 integer digits, the point, and up to 1126 decimals.
    std::array<char, 1500> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed, precision);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = text.find('.');

    std::string digits(text.substr(0, point));
    digits.append(text.substr(point + 1, static_cast<std::size_t>(decimals)));
    const char next = text[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5') {
        auto it = digits.rbegin();
        for (; it != digits.rend() && *it == '9'; ++it) *it = '0';
        if (it == digits.rend()) {
            digits.insert(digits.begin(), '1');
        } else {
            ++*it;
        }
    }

    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);
    parts.whole = digits.substr(0, wholeLength);
    parts.fraction = digits.substr(wholeLength);
    // A value that rounds to nothing shows no sign: "-0.0" only confuses.
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    parts.negative = std::signbit(value) && !allZero;
    return parts;
}

std::string JoinFixed(const FixedParts& parts, bool grouped) {
    std::string out = parts.negative ? "-" : "";
    out += grouped ? GroupThousands(parts.whole) : parts.whole;
    if (!parts.fraction.empty()) {
        out.push_back('.');
        out += parts.fraction;
    }
    return out;
}

std::string MagnitudeDigits(long long value) {
    // Through unsigned so the most negative value has a magnitude too.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    return std::string(buffer.data(), result.ptr);
}

// Shortest round-trip digits laid out the way players have always seen them:
// plain notation up to 15 integer digits (or as many as the value has), and
// "d.dddE+XX" beyond that or below 0.0001.
template <class Float>
std::string General(Float value) {
    if (!std::isfinite(value)) return NonFiniteText(static_cast<double>(value));

    std::string out = std::signbit(value) ? "-" : "";
    if (value == 0) return out + "0";

    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int length = static_cast<int>(digits.size());

    constexpr int kPlainDigits = 15;
    const bool scientific = exponent >= std::max(length, kPlainDigits) || exponent < -4;
    if (scientific) {
        out.push_back(digits[0]);
        if (length > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= length) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - length), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

}  // namespace

std::string NumberFormat::N0(long long value) {
    std::string out = value < 0 ? "-" : "";
    out.append(GroupThousands(MagnitudeDigits(value)));
    return out;
}

std::string NumberFormat::N0(const BigInteger& value) {
    const std::string text = value.ToString();
    if (value.Sign() < 0) {
        std::string out = "-";
        out.append(GroupThousands(std::string_view(text).substr(1)));
        return out;
    }
    return GroupThousands(text);
}

std::string NumberFormat::N(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return JoinFixed(ToFixed(value, ClampCount(decimals)), true);
}

std::string NumberFormat::F(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return JoinFixed(ToFixed(value, ClampCount(decimals)), false);
}

std::string NumberFormat::D(long long value, int digits) {
    std::string magnitude = MagnitudeDigits(value);
    const std::size_t width = static_cast<std::size_t>(ClampCount(digits));
    if (magnitude.size() < width) magnitude.insert(0, width - magnitude.size(), '0');
    return (value < 0 ? "-" : "") + magnitude;
}

std::string NumberFormat::G(float value) { return General(value); }
std::string NumberFormat::G(double value) { return General(value); }

}  // namespace engine
