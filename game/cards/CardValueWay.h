#pragma once

#include <string_view>

// The ways a card's value is applied, from its row's `valueway`. Only the ways the
// stat steps test have a value of their own; every other text is `Other`.
enum class CardValueWay {
    Other,
    GlobalStats,
    GeneralStats,
    UnitSlotType,
    UnitTribeStats,
    UnitKeyStats,
    UnitNameStats,
    UnitTypeStats,
};

// The way a `valueway` text names (exact, case-sensitive).
inline CardValueWay ParseCardValueWay(std::string_view way) {
    if (way == "GlobalStats") return CardValueWay::GlobalStats;
    if (way == "GeneralStats") return CardValueWay::GeneralStats;
    if (way == "UnitSlotType") return CardValueWay::UnitSlotType;
    if (way == "UnitTribeStats") return CardValueWay::UnitTribeStats;
    if (way == "UnitKeyStats") return CardValueWay::UnitKeyStats;
    if (way == "UnitNameStats") return CardValueWay::UnitNameStats;
    if (way == "UnitTypeStats") return CardValueWay::UnitTypeStats;
    return CardValueWay::Other;
}
