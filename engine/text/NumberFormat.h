#pragma once

#include <string>

namespace engine {

class BigInteger;

// Every number the player reads goes through here. The culture is fixed:
// '.' is the decimal point and ',' groups thousands, whatever the OS locale.
// NaN and infinities print as "NaN", "Infinity" and "-Infinity".
class NumberFormat {
public:
    // Whole number with thousands separators: "1,234,567".
    static std::string N0(long long value);
    static std::string N0(const BigInteger& value);

    // Thousands separators and exactly `decimals` decimals: "1,234.50".
    static std::string N(double value, int decimals);

    // Exactly `decimals` decimals, no separators: "3.3".
    static std::string F(double value, int decimals);

    // At least `digits` digits, zero-padded after the sign: "-05".
    static std::string D(long long value, int digits);

    // Shortest text that reads back as the same value: "1.5", "100", "1E+20".
    static std::string G(float value);
    static std::string G(double value);
};

}  // namespace engine
