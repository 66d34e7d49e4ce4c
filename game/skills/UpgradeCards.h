#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/cards/CardInfo.h"

// The three upgrade cards of a skill or perk (skill name + each suffix) as the effect bases
// read them: the held records and their values at the levels held now. The names are made
// once per skill name and suffix set, so a warm read builds no text.
namespace UpgradeCards {

inline constexpr std::array<std::string_view, 3> kSkill = {"_1", "_2", "_3"};
inline constexpr std::array<std::string_view, 3> kStats = {"_Stats_1", "_Stats_2", "_Stats_3"};

// The three names skill + suffix, kept for the program's life.
const std::array<std::string, 3>& Names(std::string_view skill, const std::array<std::string_view, 3>& suffixes);

// Fills each held record (an empty one when not held) and each value and multiplier (-1
// without a row); without a card manager every upgrade counts as missing.
void Read(std::string_view skill, const std::array<std::string_view, 3>& suffixes, std::array<CardInfo*, 3> infos,
          std::array<float*, 3> values, std::array<float*, 3> perValues);

}  // namespace UpgradeCards
