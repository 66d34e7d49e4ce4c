/*
 * Shortens big numbers for display by cutting the decimal digits, so no floating-point rounding
 * takes part. Values below a million, negative ones included, come back as plain digits.
 */
#include "game/foundation/HighNumber.h"

const std::array<std::string, 27>& HighNumber::multipliers() {
    // "", "K", "M", then the alphabet without K and M.
    static const std::array<std::string, 27> table{"", "K", "M", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "L", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    return table;
}

std::string HighNumber::ToString() const {
    std::string digits = Value.ToString();
    if (Value < 1000000) return digits;
    const int length = static_cast<int>(digits.size());
    // For 1234567 the length is 7, so group is 2 and lead is 1, giving "1.234M". From 82 digits
    // on, group reaches 27 and the plain digits are returned.
    const int group = (length - 1) / 3;
    if (group >= static_cast<int>(multipliers().size())) return digits;
    const size_t lead = static_cast<size_t>(length - 3 * group);
    std::string text;
    text.reserve(lead + 8);
    text.append(digits, 0, lead);
    text.push_back('.');
    text.append(digits, lead, static_cast<size_t>(zeroNum));
    text.append(multipliers()[static_cast<size_t>(group)]);
    return text;
}
