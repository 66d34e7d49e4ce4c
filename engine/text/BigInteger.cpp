#include "engine/text/BigInteger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

using Backend = BigInteger::Backend;

// Two 128-bit operands must multiply without touching the heap.
static_assert(Backend::backend_type::internal_limb_count * Backend::backend_type::limb_bits >= 256);

constexpr std::string_view kWhitespace = " \t\n\v\f\r";

void ThrowDivideByZero() { throw std::domain_error("Attempted to divide by zero."); }

// Exact: the significand of a finite double is a 53-bit integer, so shifting it
// by the binary exponent reproduces the value; a right shift drops exactly the
// fraction, which truncates the magnitude toward zero.
Backend FromDouble(double value) {
    if (std::isnan(value)) throw std::overflow_error("BigInteger cannot represent NaN.");
    if (std::isinf(value)) throw std::overflow_error("BigInteger cannot represent infinity.");

    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // value = fraction * 2^exponent
    if (exponent <= 0) return Backend(0);                              // |value| < 1

    constexpr int kSignificandBits = std::numeric_limits<double>::digits;
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
    Backend result(significand);
    const int shift = exponent - kSignificandBits;
    if (shift >= 0) {
        result <<= shift;
    } else {
        result >>= -shift;
    }
    return value < 0 ? Backend(-result) : result;
}

// Round to nearest, ties to even, in a single rounding step: the top 64 bits
// go through the hardware conversion with a sticky bit standing in for
// everything below them, then the scale is restored exactly.
template <class F>
F ToFloating(const Backend& value) {
    if (value.is_zero()) return F(0);
    const Backend magnitude = boost::multiprecision::abs(value);
    const unsigned bits = boost::multiprecision::msb(magnitude) + 1;
    F result;
    if (bits <= 64) {
        result = static_cast<F>(magnitude.convert_to<std::uint64_t>());
    } else {
        const unsigned shift = bits - 64;
        auto top = static_cast<std::uint64_t>(Backend(magnitude >> shift).convert_to<std::uint64_t>());
        if (boost::multiprecision::lsb(magnitude) < shift) top |= 1u;
        // Past any exponent the type can hold ldexp gives infinity anyway;
        // clamping keeps the int argument from wrapping for absurd sizes.
        const int scale = shift > 100000u ? 100000 : static_cast<int>(shift);
        result = std::ldexp(static_cast<F>(top), scale);
    }
    return value.sign() < 0 ? -result : result;
}

template <class T>
T ToIntegral(const Backend& value, const char* message) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        throw std::overflow_error(message);
    }
    return value.convert_to<T>();
}

// Digits are read eighteen at a time so each chunk fits a 64-bit word. Not
// cpp_int's own string constructor: it would read "0x1F" as hex and "017" as
// octal, and saved numbers are always plain decimal.
bool ParseDecimal(std::string_view text, Backend& out) {
    const auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return false;
    text.remove_prefix(first);
    text.remove_suffix(text.size() - 1 - text.find_last_not_of(kWhitespace));

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }

    constexpr std::size_t kChunk = 18;
    constexpr std::uint64_t kChunkScale = 1'000'000'000'000'000'000ull;
    Backend result(0);
    // The first chunk takes the odd digits so every later one is full.
    std::size_t length = text.size() % kChunk;
    if (length == 0) length = kChunk;
    for (std::size_t pos = 0; pos < text.size(); pos += length, length = kChunk) {
        std::uint64_t chunk = 0;
        for (char c : text.substr(pos, length)) chunk = chunk * 10 + static_cast<std::uint64_t>(c - '0');
        if (pos != 0) result *= kChunkScale;
        result += chunk;
    }
    if (negative) result = -result;
    out = std::move(result);
    return true;
}

}  // namespace

BigInteger::BigInteger(float value) : value_(FromDouble(static_cast<double>(value))) {}
BigInteger::BigInteger(double value) : value_(FromDouble(value)) {}

BigInteger::operator float() const { return ToFloating<float>(value_); }
BigInteger::operator double() const { return ToFloating<double>(value_); }

BigInteger::operator int() const {
    return ToIntegral<int>(value_, "Value was either too large or too small for an Int32.");
}

BigInteger::operator long long() const {
    return ToIntegral<long long>(value_, "Value was either too large or too small for an Int64.");
}

// A value that fits in 64 bits (every damage figure) is written without the backend's own
// formatting, which allocates; its text then stays in the string's inline storage.
std::string BigInteger::ToString() const {
    static const Backend lowest = std::numeric_limits<long long>::min();
    static const Backend highest = std::numeric_limits<long long>::max();
    if (value_ >= lowest && value_ <= highest) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value_.convert_to<long long>()).ptr;
        return std::string(digits, end);
    }
    return value_.str();
}

BigInteger BigInteger::Parse(std::string_view text) {
    Backend value;
    if (!ParseDecimal(text, value)) throw std::invalid_argument("The value could not be parsed.");
    return BigInteger(std::move(value));
}

bool BigInteger::TryParse(std::string_view text, BigInteger& out) {
    Backend value;
    if (!ParseDecimal(text, value)) return false;
    out.value_ = std::move(value);
    return true;
}

BigInteger BigInteger::ParseStored(std::string_view text) {
    // Whitespace and a sign around the digits do not count; only digits cost time.
    const auto digits = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
    if (digits > kMaxStoredDigits) {
        throw std::out_of_range("a number of " + std::to_string(digits) + " digits, more than the " +
                                std::to_string(kMaxStoredDigits) + " a stored number may have");
    }
    return Parse(text);
}

BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
    if (exponent < 0) throw std::out_of_range("The exponent must not be negative.");
    return BigInteger(Backend(boost::multiprecision::pow(value.value_, static_cast<unsigned>(exponent))));
}

BigInteger BigInteger::Abs(const BigInteger& value) { return BigInteger(Backend(boost::multiprecision::abs(value.value_))); }
BigInteger BigInteger::Negate(const BigInteger& value) { return -value; }
BigInteger BigInteger::Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
BigInteger BigInteger::Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

BigInteger BigInteger::DivRem(const BigInteger& dividend, const BigInteger& divisor, BigInteger& remainder) {
    if (divisor.IsZero()) ThrowDivideByZero();
    Backend quotient;
    Backend rest;
    boost::multiprecision::divide_qr(dividend.value_, divisor.value_, quotient, rest);
    remainder.value_ = std::move(rest);
    return BigInteger(std::move(quotient));
}

BigInteger& BigInteger::operator+=(const BigInteger& rhs) {
    value_ += rhs.value_;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& rhs) {
    value_ -= rhs.value_;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& rhs) {
    value_ *= rhs.value_;
    return *this;
}

// cpp_int already truncates toward zero and gives the remainder the sign of
// the dividend; it only reports a zero divisor differently.
BigInteger& BigInteger::operator/=(const BigInteger& rhs) {
    if (rhs.IsZero()) ThrowDivideByZero();
    value_ /= rhs.value_;
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& rhs) {
    if (rhs.IsZero()) ThrowDivideByZero();
    value_ %= rhs.value_;
    return *this;
}

BigInteger& BigInteger::operator++() {
    ++value_;
    return *this;
}

BigInteger& BigInteger::operator--() {
    --value_;
    return *this;
}

BigInteger BigInteger::operator++(int) {
    BigInteger before = *this;
    ++value_;
    return before;
}

BigInteger BigInteger::operator--(int) {
    BigInteger before = *this;
    --value_;
    return before;
}

BigInteger BigInteger::operator-() const { return BigInteger(Backend(-value_)); }

BigInteger operator*(const BigInteger& lhs, const BigInteger& rhs) { return BigInteger(Backend(lhs.value_ * rhs.value_)); }

BigInteger operator/(const BigInteger& lhs, const BigInteger& rhs) {
    if (rhs.IsZero()) ThrowDivideByZero();
    return BigInteger(Backend(lhs.value_ / rhs.value_));
}

BigInteger operator%(const BigInteger& lhs, const BigInteger& rhs) {
    if (rhs.IsZero()) ThrowDivideByZero();
    return BigInteger(Backend(lhs.value_ % rhs.value_));
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

void to_json(nlohmann::json& j, const BigInteger& value) { j = value.ToString(); }

void from_json(const nlohmann::json& j, BigInteger& value) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        try {
            value = BigInteger::ParseStored(text);
            return;
        } catch (const std::out_of_range& e) {
            throw nlohmann::json::out_of_range::create(406, e.what(), &j);
        } catch (const std::invalid_argument&) {
            // Quote only the start: a damaged save can hold any amount of junk.
            const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
            throw nlohmann::json::type_error::create(302, "string is not a decimal integer: \"" + shown + "\"", &j);
        }
    }
    if (j.is_number_unsigned()) {
        value = j.get<std::uint64_t>();
        return;
    }
    if (j.is_number_integer()) {
        value = j.get<std::int64_t>();
        return;
    }
    throw nlohmann::json::type_error::create(
        302, std::string("type must be a decimal string or an integer number, but is ") + j.type_name(), &j);
}

}  // namespace engine

std::size_t std::hash<engine::BigInteger>::operator()(const engine::BigInteger& value) const noexcept {
    return boost::multiprecision::hash_value(value.Value());
}
