/*
 * Checks the texts and badges that the card manager derives from a card row, the translation terms
 * and the stats table. A test sets the terms, fills rows, and where needed hands over owned cards,
 * before it asks for a text, since the result is built from those three sources. The expected
 * strings carry the colour tags and the rounding, so a change of number format shows up here as
 * well as a wrong value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "tests/game/cards/CardFixture.h"

namespace {

class CardManagerTextsTest : public CardFixture {
protected:
    // The terms are static state shared by the whole test program, so without this they would
    // still be set in the next test.
    void TearDown() override { engine::Localization::Clear(); }

    // Adds to the list and hands the whole list over again, so cards owned earlier in the same
    // test stay owned.
    void Own(const std::string& name, int lv) {
        owned.push_back(CardInfo{name, "", lv, 0, 0});
        manager->SetCurCardDataSelected(owned);
    }
    std::vector<CardInfo> owned;
};

// The rows share the same numbers, so the card name alone decides which value fills which
// placeholder. Plain at level 3 shows 1.3 × 3 = 3.9, while Passive_SkeletonWarrior4 takes value4,
// then 1.3 × 1, then value1.
TEST_F(CardManagerTextsTest, LevelCardsFillTheirPlaceholdersByName) {
    // The term holds a backslash and an n as two characters; the expected text has a real line
    // break in their place.
    engine::Localization::SetTerms({{"Plain", "Gain {0}\\nmore"},
                                    {"Passive_SkeletonWarrior4", "{0}|{1}|{2}"},
                                    {"Rogue_Stats_6", "{0}|{1}"},
                                    {"Passive_Hunter4", "As is {0}"}});
    struct Case {
        const char* name;
        int lv;
        const char* text;
    };
    const Case cases[] = {
        {"Plain", 3, "Gain <color=green>3.9</color>\nmore"},
        {"Passive_SkeletonWarrior4", 1, "<color=yellow>4</color>|<color=green>1.3</color>|<color=green>2</color>"},
        {"Rogue_Stats_6", 1, "<color=green>4</color>|<color=green>3</color>"},
        {"Passive_Hunter4", 2, "As is {0}"},
        {"Untranslated", 2, "Untranslated"},
    };
    for (const Case& c : cases) {
        CardData& row = AddCard(c.name);
        row.cardgroup = "SelectCardPerLv";
        row.value1 = 2;
        row.value3 = 3;
        row.value4 = 4;
        row.perlevel1 = 1.3f;
    }
    for (const Case& c : cases) EXPECT_EQ(manager->GetCardDesc(c.name, c.lv), c.text) << c.name;
    // A card with a row but no term falls back to its own name, as Untranslated does above; a name
    // without a row gives an empty text.
    EXPECT_EQ(manager->GetCardDesc("NoSuchCard", 1), "");
}

TEST_F(CardManagerTextsTest, RaceCardsAddTheOwnedValue) {
    engine::Localization::SetTerms({{"RAU0", "{0} {1} {2}"}, {"RAE2", "{0}"}});
    CardData& rau = AddCard("RAU0");
    rau.cardgroup = "Race";
    rau.value1 = 1;
    rau.value2 = 10;
    rau.value4 = 7;
    rau.perlevel1 = 2.5f;
    CardData& rae = AddCard("RAE2");
    rae.cardgroup = "Race";
    rae.value2 = 10;
    rae.perlevel1 = 2;
    Own("RAU0", 2);  // owned value 2.5 × 2 = 5
    // The middle number is (10 + 5) / 100 = 0.15: value2 plus the owned value, shown as a
    // fraction. The outer two are value1 and value4 as they stand.
    EXPECT_EQ(manager->GetCardDesc("RAU0", 2), "1 0.15 7");
    // RAE2 is not owned, so the level passed in counts: 10 + 2 × (3 - 1) = 14.
    EXPECT_EQ(manager->GetCardDesc("RAE2", 3), "14");
}

TEST_F(CardManagerTextsTest, StatTextsReadTheStatTable) {
    engine::Localization::SetTerms({{"Stats0", "Attack"}, {"Stats1", "Health"}});
    StatsData attack;
    attack.unitstatstype = static_cast<UnitStatsType>(0);
    attack.ispercent = true;
    attack.cardinitvalue = 2;
    attack.cardupgradevalue = 1.25f;
    attack.ismax = true;
    attack.maxvalue = 4;
    stats.dataArray.push_back(attack);
    const std::string attackName = engine::EnumToString(static_cast<UnitStatsType>(0));
    const std::string healthName = engine::EnumToString(static_cast<UnitStatsType>(1));

    CardData& general = AddCard(attackName);
    general.cardgroup = "GeneralStats";
    // Level 1 is the initial value, so level 2 gives 2 + 1.25 = 3.25, shown as 3.3. Level 5 would
    // give 2 + 4 × 1.25 = 7, which the maximum of 4 cuts down.
    EXPECT_EQ(manager->GetCardGeneralStatsValue(general, 2), "<color=green>3.3%</color>");
    EXPECT_EQ(manager->GetCardGeneralStatsValue(general, 5), "<color=green>4.0%</color>");  // capped

    CardData byStat;
    byStat.cardgroup = "CollectionCard";
    byStat.valueway = "GeneralStats";
    byStat.perlevel1 = 1.5f;
    byStat.valuestring = attackName;
    // The number is 1.5 × 2 = 3; the percent sign comes from the stat's row in the stats table,
    // not from the card.
    EXPECT_EQ(manager->GetGeneralStats(byStat, 2, 1), "Attack +<color=green>3</color>%");
    byStat.valuestring = healthName;  // beyond the one-row table: not a percent
    EXPECT_EQ(manager->GetGeneralStats(byStat, 2, 1), "Health +<color=green>3</color>");
    byStat.valueway = "Other";
    EXPECT_EQ(manager->GetGeneralStats(byStat, 2, 1), "");
}

TEST_F(CardManagerTextsTest, ElementBadgesGoByTheSecondGroup) {
    // Five sprites for three known groups: the unused ones at 1 and 3 make an index that is off by
    // one fail. They must be in the list before the cases below copy their pointers.
    for (const char* name : {"a", "b", "c", "d", "e"}) manager->listCardEleImg.push_back(engine::Sprite::Get(name));
    CardData row;
    const std::vector<std::pair<std::string, const engine::Sprite*>> cases = {
        {"PCL", manager->listCardEleImg[0]}, {"PCDH", manager->listCardEleImg[2]},
        {"PCE", manager->listCardEleImg[4]}, {"PCX", nullptr}};
    for (const auto& [group2, badge] : cases) {
        row.cardgroup2 = group2;
        EXPECT_EQ(manager->GetCardEleImg(&row), badge) << group2;
    }
    EXPECT_EQ(manager->GetCardEleImg(nullptr), nullptr);
}

}  // namespace
