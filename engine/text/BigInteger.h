#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Gold, experience, damage and HP. Everything below 2^256 lives inside the
// object, so the usual per-frame arithmetic never touches the heap.
class BigInteger {
public:
    // 256 inline bits rather than cpp_int's default 128: a product first asks
    // for limbs(a)+limbs(b) and trims afterwards, so with two inline limbs any
    // product involving a value above 2^64 went to the heap. Four limbs keep
    // all arithmetic on 128-bit operands inline.
    using Backend = boost::multiprecision::number<
        boost::multiprecision::cpp_int_backend<256, 0, boost::multiprecision::signed_magnitude,
                                               boost::multiprecision::unchecked,
                                               std::allocator<boost::multiprecision::limb_type>>,
        boost::multiprecision::et_off>;

    BigInteger() noexcept = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value) : value_(value) {}  // NOLINT(google-explicit-constructor)

    // Truncate toward zero. NaN and infinity throw std::overflow_error.
    explicit BigInteger(float value);
    explicit BigInteger(double value);
    explicit BigInteger(Backend value) noexcept : value_(std::move(value)) {}

    static BigInteger Zero() { return BigInteger(); }
    static BigInteger One() { return BigInteger(1); }
    static BigInteger MinusOne() { return BigInteger(-1); }

    // Nearest representable value; beyond the range gives +/- infinity.
    explicit operator float() const;
    explicit operator double() const;
    // Throw std::overflow_error when the value does not fit.
    explicit operator int() const;
    explicit operator long long() const;

    // Decimal digits, "-" in front when negative.
    std::string ToString() const;

    // [whitespace] [+|-] digits [whitespace]; anything else is rejected.
    static BigInteger Parse(std::string_view text);
    static bool TryParse(std::string_view text, BigInteger& out);

    // The most digits a stored number (a save, a saved record) may have: far beyond any
    // balance the game makes, and a longer one would make every read, refresh and save of
    // it slow (the decimal conversion takes time quadratic in the length).
    static constexpr std::size_t kMaxStoredDigits = 1000;
    // Parse for stored text: a number of more than kMaxStoredDigits digits is refused too
    // (std::out_of_range); text that is no number fails as in Parse.
    static BigInteger ParseStored(std::string_view text);

    int Sign() const noexcept { return value_.sign(); }
    bool IsZero() const noexcept { return value_.is_zero(); }
    bool IsOne() const noexcept { return value_ == 1; }
    // Parity of the magnitude, which is also the parity of the value.
    bool IsEven() const noexcept { return (value_.backend().limbs()[0] & 1u) == 0; }

    const Backend& Value() const noexcept { return value_; }

    static BigInteger Pow(const BigInteger& value, int exponent);
    static BigInteger Abs(const BigInteger& value);
    static BigInteger Negate(const BigInteger& value);
    static BigInteger Min(const BigInteger& a, const BigInteger& b);
    static BigInteger Max(const BigInteger& a, const BigInteger& b);
    // Quotient and remainder in one step, both truncated toward zero.
    static BigInteger DivRem(const BigInteger& dividend, const BigInteger& divisor, BigInteger& remainder);

    BigInteger& operator+=(const BigInteger& rhs);
    BigInteger& operator-=(const BigInteger& rhs);
    BigInteger& operator*=(const BigInteger& rhs);
    // Truncate toward zero; a zero divisor throws std::domain_error.
    BigInteger& operator/=(const BigInteger& rhs);
    BigInteger& operator%=(const BigInteger& rhs);

    BigInteger& operator++();
    BigInteger& operator--();
    BigInteger operator++(int);
    BigInteger operator--(int);

    BigInteger operator+() const { return *this; }
    BigInteger operator-() const;

    friend BigInteger operator+(BigInteger lhs, const BigInteger& rhs) { return lhs += rhs; }
    friend BigInteger operator-(BigInteger lhs, const BigInteger& rhs) { return lhs -= rhs; }
    friend BigInteger operator*(const BigInteger& lhs, const BigInteger& rhs);
    friend BigInteger operator/(const BigInteger& lhs, const BigInteger& rhs);
    friend BigInteger operator%(const BigInteger& lhs, const BigInteger& rhs);

    friend bool operator==(const BigInteger& a, const BigInteger& b) noexcept { return a.value_ == b.value_; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept {
        return a.value_.compare(b.value_) <=> 0;
    }

    // Built-in integers compare directly, without building a BigInteger first.
    template <std::integral T>
    friend bool operator==(const BigInteger& a, T b) noexcept {
        return a.value_ == b;
    }
    template <std::integral T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b) noexcept {
        return a.value_.compare(b) <=> 0;
    }

private:
    Backend value_;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

// Saved as a JSON string so no reader truncates it to a double. Reading also
// takes plain JSON integers, which hand-written tables use.
void to_json(nlohmann::json& j, const BigInteger& value);
void from_json(const nlohmann::json& j, BigInteger& value);

}  // namespace engine

template <>
struct fmt::formatter<engine::BigInteger> : fmt::formatter<std::string_view> {
    template <class FormatContext>
    auto format(const engine::BigInteger& value, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), ctx);
    }
};

template <>
struct std::hash<engine::BigInteger> {
    std::size_t operator()(const engine::BigInteger& value) const noexcept;
};
