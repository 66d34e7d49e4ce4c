// The skill slots, upgrade costs and skill pool shares of the shipped General table serve
// every skill card the table ships.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/data/GameData.h"
#include "tests/game/data/DataChecks.h"

namespace {

using data_checks::Problems;

// Looks up a General row by its exact key. Both tests below check the result for null before they
// read through it.
const GeneralData* Row(const GameData& data, const std::string& key) { return data.general.Find(key); }

// The cap is the row's single value_int, not its list. A missing row and a cap below 1 are both
// noted as problems, so a fault in the first key does not hide one in the second.
TEST(SkillCardData, TheActiveAndPassiveCapsLetAtLeastOneSkillBeEquipped) {
    GameData::EnsureLoaded();
    const GameData& data = GameData::Get();
    Problems problems;
    for (const char* key : {"ActiveSkillCount", "PassiveSkillCount"}) {
        const GeneralData* row = Row(data, key);
        if (!row) problems.push_back(std::string(key) + ": no General row");
        else if (row->value_int < 1) problems.push_back(std::string(key) + ": cap " + std::to_string(row->value_int));
    }
    EXPECT_NO_PROBLEMS(problems);
}

// A card's grade is used directly as an index into both lists: with five entries, grades 0 to 4
// are served and grade 5 is reported.
TEST(SkillCardData, EverySkillCardGradeHasAnUpgradeCostAndAPoolShare) {
    GameData::EnsureLoaded();
    const GameData& data = GameData::Get();
    const GeneralData* costs = Row(data, "SkillUpgradeCount");
    const GeneralData* shares = Row(data, "RandomSkillPer");
    // Both rows are dereferenced for each skill card below, so a missing one has to end the test
    // here.
    ASSERT_NE(costs, nullptr);
    ASSERT_NE(shares, nullptr);
    Problems problems;
    for (const CardData& row : data.card.dataArray) {
        if (row.cardgroup != "PlayerCard") continue;
        const auto grade = static_cast<size_t>(row.cardgrade);
        // The sign is tested on the original number, because a negative grade turns into a huge
        // size_t in the cast.
        if (row.cardgrade < 0 || grade >= costs->value_int_list.size()) {
            problems.push_back(row.cardname + ": no \"SkillUpgradeCount\" for grade " + std::to_string(row.cardgrade));
        }
        // Tested apart from the cost, so a card that lacks both gives two problems.
        if (row.cardgrade < 0 || grade >= shares->value_float_list.size()) {
            problems.push_back(row.cardname + ": no \"RandomSkillPer\" for grade " + std::to_string(row.cardgrade));
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

}  // namespace
