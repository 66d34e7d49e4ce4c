/*
 * Builds small card and stat tables and checks three results of the card manager: the global sum
 * of a stat, the merged level of a card owned from several sources, and the picture chosen for a
 * card. The tests fill the tables, hand their card lists to the manager through its setters, and
 * then read the answers back. The lists are fixture members because the manager goes on using the
 * list it was given, so a list must outlive the call.
 */
#include <gtest/gtest.h>

#include "tests/game/cards/CardFixture.h"

namespace {

class CardManagerGlobalTest : public CardFixture {
protected:
    std::vector<CardInfo> mastery;
    std::vector<CardInfo> player;

    void SetUp() override {
        StatsData crit;
        crit.unitstatstype = UnitStatsType::CriticalPer;
        crit.ismax = true;
        crit.maxvalue = 6.0f;
        StatsData lives;
        lives.unitstatstype = UnitStatsType::PlayerHPAdd;
        stats.dataArray = {crit, lives};
        CardFixture::SetUp();
    }

    // value1 is set far above the expected totals, so a sum that took it in would miss them by
    // about a thousand.
    void Row(const std::string& name, const std::string& stat, float perLevel, const std::string& way = "GlobalStats") {
        CardData& row = AddCard(name);
        row.valueway = way;
        row.valuestring = stat;
        row.value1 = 1000.0f;  // never part of a global sum
        row.perlevel1 = perLevel;
    }
};

}  // namespace

TEST_F(CardManagerGlobalTest, EachCardIsCappedOnItsOwnAndTheSumsStartFromTheBaseValues) {
    // With no card list set, each sum is its base value alone: 10, 100 and 0.
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::CriticalPer), 10.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::CriticalDmg), 100.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::PlayerHPAdd), 0.0f);

    Row("CritA", "CriticalPer", 5.0f);
    Row("CritB", "CriticalPer", 7.0f);
    Row("LocalLives", "PlayerHPAdd", 1.0f, "Stats");  // not a global card
    Row("NoStatRow", "CastleHP", 3.0f);               // the stat table has no row for it
    items = {{"CritA", "Item", 1, 0, 0}, {"CritB", "Item", 1, 0, 0}, {"LocalLives", "Item", 4, 0, 0},
             {"NoStatRow", "Item", 2, 0, 0}, {"NoRowAtAll", "Item", 9, 0, 0}};
    manager->SetCurCardDataItem(items);
    // CritA gives 5 x 1 = 5 and CritB gives 7 x 1, cut to the maximum of 6, so the total is 21. A
    // cap on the sum would cut 12 to 6 and give 16.
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::CriticalPer), 10.0f + 5.0f + 6.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::PlayerHPAdd), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::CastleHP), 0.0f);
}

TEST_F(CardManagerGlobalTest, LevelsOfOneCardFromSeveralSourcesAddUp) {
    Row("Lives", "PlayerHPAdd", 1.0f);
    items = {{"Lives", "Item", 2, 0, 0}};
    mastery = {{"Lives", "Mastery", 3, 0, 0}};
    player = {{"Lives", "PlayerCard", 0, 0, 0}, {"Lives", "PlayerCard", 0, 0, 0}, {"Lives", "PlayerCard", 5, 0, 0}};
    manager->SetCurCardDataItem(items);
    manager->SetCurCardDataMastery(mastery);
    manager->SetCurCardDataPlayer(player);
    const CardInfo merged = manager->GetCardInfo("Lives");
    EXPECT_EQ(merged.cardLv, 2 + 3 + 3) << "each player entry after the item's adds one level, whatever its own";
    EXPECT_EQ(merged.cardType, "Item") << "the first source decides the type";
    EXPECT_FLOAT_EQ(manager->GetGlobalVaule(UnitStatsType::PlayerHPAdd), 8.0f);

    // The manager keeps the caller's list: a change is seen by the next merge.
    items.clear();
    // The player list is merged ahead of mastery: its first entry gives 0, the next two add 1
    // each, and mastery adds 3, which makes 5. Were mastery merged first, all three player entries
    // would add one level and the result would be 6.
    manager->UpdateTotalCardList();
    EXPECT_EQ(manager->GetCardInfo("Lives").cardLv, 0 + 1 + 1 + 3) << "the first player entry keeps its own level";
    EXPECT_EQ(manager->GetCardInfo("Nothing").cardLv, 0);
}

TEST_F(CardManagerGlobalTest, PicturesComeFromTheGroupsBlock) {
    auto add = [&](const std::string& key, const std::string& name, const std::string& group,
                   const std::string& group3 = "", int grade = 0) {
        CardData row;
        row.key = key;
        row.cardname = name;
        row.cardgroup = group;
        row.cardgroup3 = group3;
        row.cardgrade = grade;
        cards.dataArray.push_back(row);
    };
    const engine::Sprite* a = engine::Sprite::Get("a");
    const engine::Sprite* b = engine::Sprite::Get("b");
    manager->listCardPlayerCardImg = {a, b};
    // Five null entries come before the sprite in both lists, so only index 5, as in Card1105 and
    // Card1905, finds a picture. Grade 2 reads this list and grade 1 reads listCardSelectUnit.
    manager->listCardPlaySelectCardImg = {nullptr, nullptr, nullptr, nullptr, nullptr, a};
    manager->listCardSelectUnit = {nullptr, nullptr, nullptr, nullptr, nullptr, b};
    add("Card5001", "Skill", "PlayerCard");
    add("Card5009", "Beyond", "PlayerCard");
    add("Card1105", "Upgrade2", "SelectCardPerLv", "UpgradeUnit", 2);
    add("Card1905", "Upgrade1", "SelectCardPerLv", "UpgradeUnit", 1);
    add("CardX", "NotANumber", "PlayerCard");
    add("Card7", "Borrow", "GeneralStats");
    cards.dataArray.back().valueway = "GeneralStatsValue";
    cards.dataArray.back().valuestring = "Skill";
    EXPECT_EQ(manager->GetImage("Skill"), b);
    EXPECT_EQ(manager->GetImage("Beyond"), nullptr);
    EXPECT_EQ(manager->GetImage("Upgrade2"), a);
    EXPECT_EQ(manager->GetImage("Upgrade1"), b);
    EXPECT_EQ(manager->GetImage("NotANumber"), nullptr);
    EXPECT_EQ(manager->GetImage("Borrow"), b) << "a borrowing card shows the card it borrows from";
    EXPECT_EQ(manager->GetImage("Missing"), nullptr);
}
