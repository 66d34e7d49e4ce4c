#pragma once

#include <array>
#include <string>

#include "engine/text/BigInteger.h"

// The short text of a big number: plain digits below a million, otherwise the leading
// group, a point, three more digits (cut, not rounded) and the group's letter.
class HighNumber {
public:
    explicit HighNumber(engine::BigInteger value) : Value(std::move(value)) {}

    engine::BigInteger Value;
    int zeroNum = 3;

    // Suffix per group of three digits: "", "K", "M", then A to Z without K and M.
    static const std::array<std::string, 27>& multipliers();

    std::string ToString() const;
};
