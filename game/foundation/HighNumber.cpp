#include "game/foundation/HighNumber.h"

const std::array<std::string, 27>& HighNumber::multipliers() {
    static const std::array<std::string, 27> table = [] {
        std::array<std::string, 27> t;
        t[0] = "";
        t[1] = "K";
        t[2] = "M";
        size_t i = 3;
        for (char c = 'A'; c <= 'Z'; ++c) {
            if (c == 'K' || c == 'M') continue;
            t[i++] = std::string(1, c);
        }
        return t;
    }();
    return table;
}

std::string HighNumber::ToString() const {
    std::string digits = Value.ToString();
    if (Value < 1000000) return digits;
    const int length = static_cast<int>(digits.size());
    const int group = (length - 1) / 3;
    if (group >= static_cast<int>(multipliers().size())) return digits;
    const int lead = length - 3 * group;
    return digits.substr(0, static_cast<size_t>(lead)) + "." +
           digits.substr(static_cast<size_t>(lead), static_cast<size_t>(zeroNum)) + multipliers()[static_cast<size_t>(group)];
}
