/*
 * Checks how the manager turns table rows into parsed rows and ties the owned cards to them. Owned
 * cards come from several lists and are merged by name, adding up their levels, and the merged
 * level times the row's per-level value goes into the global stat sums. The links are pointers
 * into the bound table, so they have to be renewed when that table grows or is replaced. The last
 * two tests cover the neighbouring lookups: stats rows by stat, and skill records in the save.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/SaveManager.h"
#include "tests/game/cards/CardFixture.h"

namespace {

class CardRowsTest : public CardFixture {
protected:
    // The reference is good only until the next row is added, which is why callers set further
    // fields in the same statement.
    CardData& Row(const std::string& name, const std::string& way, const std::string& stat,
                  const std::string& stat2 = "") {
        CardData& row = AddCard(name);
        row.valueway = way;
        row.valuestring = stat;
        row.valuestring2 = stat2;
        return row;
    }
};

}  // namespace

// The names must match exactly: globalstats and Archer in the wrong case are not recognised. The
// unit type is read only for UnitTypeStats, so SWORD under GeneralStats gives none. The stat is
// parsed whatever the way is, as the Dummy255 case shows, and a text that names no stat leaves it
// empty.
TEST_F(CardRowsTest, EachRowCarriesItsStatWayAndUnitType) {
    struct Case {
        const char* way;
        const char* stat;
        const char* stat2;
        CardValueWay parsedWay;
        std::optional<UnitStatsType> parsedStat;
        std::optional<UNIYTYPE> parsedType;
    };
    const std::vector<Case> cases = {
        {"GlobalStats", "CriticalPer", "", CardValueWay::GlobalStats, UnitStatsType::CriticalPer, std::nullopt},
        {"GeneralStats", "Damage", "SWORD", CardValueWay::GeneralStats, UnitStatsType::Damage, std::nullopt},
        {"UnitSlotType", "HP", "", CardValueWay::UnitSlotType, UnitStatsType::HP, std::nullopt},
        {"UnitTribeStats", "Dodge", "Elf", CardValueWay::UnitTribeStats, UnitStatsType::Dodge, std::nullopt},
        {"UnitKeyStats", "Block", "OrcThrow", CardValueWay::UnitKeyStats, UnitStatsType::Block, std::nullopt},
        {"UnitNameStats", "Range", "", CardValueWay::UnitNameStats, UnitStatsType::Range, std::nullopt},
        {"UnitTypeStats", "AttackSpeed", "ARCHER", CardValueWay::UnitTypeStats, UnitStatsType::AttackSpeed,
         UNIYTYPE::ARCHER},
        {"UnitTypeStats", "AttackSpeed", "Archer", CardValueWay::UnitTypeStats, UnitStatsType::AttackSpeed,
         std::nullopt},
        {"PassiveEffect", "Fireball", "", CardValueWay::Other, std::nullopt, std::nullopt},
        {"globalstats", "Dummy255", "", CardValueWay::Other, UnitStatsType::Dummy255, std::nullopt},
        {"", "", "", CardValueWay::Other, std::nullopt, std::nullopt},
    };
    // All rows go in before the first lookup, since the loop below compares addresses and a
    // growing vector moves its elements.
    for (size_t i = 0; i < cases.size(); ++i) Row("C" + std::to_string(i), cases[i].way, cases[i].stat, cases[i].stat2);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].way) + " " + cases[i].stat + " " + cases[i].stat2);
        const CardRow* row = manager->FindCardRow("C" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        // Compares addresses, not contents: the parsed row has to refer to the table's own row.
        EXPECT_EQ(row->data, &cards.dataArray[i]);
        EXPECT_EQ(row->way, cases[i].parsedWay);
        EXPECT_EQ(row->stat, cases[i].parsedStat);
        EXPECT_EQ(row->unitType, cases[i].parsedType);
    }
    EXPECT_EQ(manager->FindCardRow("Missing"), nullptr);
}

// Follows two owned cards through a table that grows, is swapped and is finally taken away. An
// entry outlives its row: it loses the link but keeps its level.
TEST_F(CardRowsTest, RowsFollowTheBoundTableAndItsChanges) {
    Row("Lives", "GlobalStats", "PlayerHPAdd").perlevel1 = 1.0f;
    StatsData lives;
    lives.unitstatstype = UnitStatsType::PlayerHPAdd;
    stats.dataArray = {lives};
    // Later is owned before the table has a row for it, so its entry exists with a null row and
    // adds nothing to the sum.
    items = {{"Lives", "Item", 2, 0, 0}, {"Later", "Item", 3, 0, 0}};
    manager->SetCurCardDataItem(items);
    ASSERT_NE(manager->FindCardInfo("Lives"), nullptr);
    EXPECT_EQ(manager->FindCardInfo("Lives")->row->data, &cards.dataArray[0]);
    EXPECT_EQ(manager->FindCardInfo("Later")->row, nullptr);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::PlayerHPAdd), 2.0f);

    // Rows added after the binding (the table grows and moves) are taken up.
    for (int i = 0; i < 40; ++i) Row("Filler" + std::to_string(i), "Stats", "HP");
    Row("Later", "GlobalStats", "PlayerHPAdd").perlevel1 = 10.0f;
    // Renews the links after the growth. Both entries are checked, as the first row has moved too,
    // and the sum is now 2 × 1 + 3 × 10 = 32.
    manager->UpdateTotalCardList();
    ASSERT_NE(manager->FindCardInfo("Later")->row, nullptr);
    EXPECT_EQ(manager->FindCardInfo("Later")->row->data, &cards.dataArray.back());
    EXPECT_EQ(manager->FindCardInfo("Lives")->row->data, &cards.dataArray[0]);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::PlayerHPAdd), 2.0f + 30.0f);

    // A table bound anew replaces the rows; the owned entries point into it at once.
    Card other;
    CardData only;
    only.cardname = "Lives";
    only.valueway = "Stats";
    other.dataArray = {only};
    manager->cardDB = &other;
    // This call alone relinks the entries. The sums are checked only after the full update that
    // follows; the new row is no GlobalStats row, so the total falls to 0.
    manager->UpdateCardRows();
    EXPECT_EQ(manager->FindCardInfo("Lives")->row->data, &other.dataArray[0]);
    EXPECT_EQ(manager->FindCardInfo("Later")->row, nullptr);
    manager->UpdateTotalCardList();
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::PlayerHPAdd), 0.0f);
    // Without a table the links must become null rather than keep pointing at old rows. It also
    // takes the manager off the local table before that goes out of scope.
    manager->cardDB = nullptr;
    manager->UpdateTotalCardList();
    EXPECT_EQ(manager->FindCardInfo("Lives")->row, nullptr);
    EXPECT_EQ(manager->FindCardInfo("Lives")->cardLv, 2);
}

// Both cards sit in two lists, so each has one merged entry: Twice at level 1 + 2 = 3 and Ghost at
// 1 + 1 = 2. Twice counts through its first row only, 3 × 1 for Damage; the second row would have
// put 300 into HP.
TEST_F(CardRowsTest, AnEntryKeepsTheFirstRowOfItsNameAndARowlessCardIsLoggedOncePerMerge) {
    Row("Twice", "GlobalStats", "Damage").perlevel1 = 1.0f;
    Row("Twice", "GlobalStats", "HP").perlevel1 = 100.0f;
    StatsData damage, hp;
    damage.unitstatstype = UnitStatsType::Damage;
    hp.unitstatstype = UnitStatsType::HP;
    stats.dataArray = {damage, hp};
    std::vector<CardInfo> mastery = {{"Ghost", "Mastery", 1, 0, 0}, {"Twice", "Mastery", 1, 0, 0}};
    items = {{"Ghost", "Item", 1, 0, 0}, {"Twice", "Item", 2, 0, 0}};
    manager->SetCurCardDataItem(items);
    // Drops whatever the first list has logged, so that the count below covers just the merge
    // started by the next line.
    world.log().Clear();
    manager->SetCurCardDataMastery(mastery);

    const OwnedCard* twice = manager->FindCardInfo("Twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->row->data, &cards.dataArray[0]);
    EXPECT_EQ(twice->cardLv, 3);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::Damage), 3.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::HP), 0.0f);

    const OwnedCard* ghost = manager->FindCardInfo("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->row, nullptr);
    EXPECT_EQ(ghost->cardLv, 2) << "a card without a row still counts its level";
    int ghostLines = 0;
    // The comparison adds 1 for each line that holds the quoted name and 0 for the others.
    for (const auto& line : world.log().lines()) ghostLines += line.text.find("'Ghost'") != std::string::npos;
    EXPECT_EQ(ghostLines, 1) << "one line per merge, however many lists hold the card";
    EXPECT_EQ(manager->FindCardInfo("Nobody"), nullptr);
}

TEST_F(CardRowsTest, StatsRowsAreFoundByStatThroughTheIndex) {
    StatsData first, second, dummy;
    first.unitstatstype = UnitStatsType::Dodge;
    first.maxvalue = 1.0f;
    second.unitstatstype = UnitStatsType::Dodge;
    second.maxvalue = 2.0f;
    dummy.unitstatstype = UnitStatsType::Dummy255;
    stats.dataArray = {first, second, dummy};
    ASSERT_NE(hub->GetStatsData(UnitStatsType::Dodge), nullptr);
    EXPECT_FLOAT_EQ(hub->GetStatsData(UnitStatsType::Dodge)->maxvalue, 1.0f) << "the first row of a stat wins";
    // This row is the third in the table, so it is found by its stat and not by using the stat's
    // number as a position.
    EXPECT_EQ(hub->GetStatsData(UnitStatsType::Dummy255), &stats.dataArray[2]);
    EXPECT_EQ(hub->GetStatsData(UnitStatsType::Block), nullptr);

    Stats other;
    other.dataArray = {second};
    // Assigning the pointer is enough; no refresh is called. The new row must be found and
    // Dummy255, present only in the old table, must not, so nothing of the old index may survive.
    hub->statsData = &other;
    EXPECT_EQ(hub->GetStatsData(UnitStatsType::Dodge), &other.dataArray[0]);
    EXPECT_EQ(hub->GetStatsData(UnitStatsType::Dummy255), nullptr);
    hub->statsData = nullptr;
    EXPECT_EQ(hub->GetStatsData(UnitStatsType::Dodge), nullptr);
}

TEST_F(CardRowsTest, SkillRecordsComeFromTheSavedSkillList) {
    auto* save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
    save->equippedInfo.Init();
    // Filled after Init, so the entries stand whatever Init has set up.
    save->equippedInfo.skillCardList = {{"Fireball", "PlayerCard", 3, 0, 2}, {"Heal", "PlayerCard", 1, 0, 0}};
    const CardInfo* fireball = manager->FindSkillCardInfo("Fireball");
    ASSERT_NE(fireball, nullptr);
    // The result points at the entry inside the save itself, so it holds only as long as that list
    // is not changed.
    EXPECT_EQ(fireball, &save->equippedInfo.skillCardList[0]);
    EXPECT_EQ(manager->GetSkillCardInfo("Fireball").cardLv, 3);
    EXPECT_EQ(manager->FindSkillCardInfo("Meteor"), nullptr);
    // For an unknown name the two lookups differ: Find gives null, while Get gives an empty record
    // with level 0, so a caller of Get needs no null check.
    const CardInfo none = manager->GetSkillCardInfo("Meteor");
    EXPECT_TRUE(none.cardName.empty());
    EXPECT_EQ(none.cardLv, 0);
    EXPECT_EQ(none.count, 0);
}
