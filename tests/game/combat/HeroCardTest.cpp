/*
 * Feeds hand-written card rows and owned-card lists into a unit's stat rebuild and checks the base
 * stats that come out. A test adds rows, fills the lists, hands them over with Own and only then
 * builds a unit, because UpdateStats is the step that turns cards into stats. The expected numbers
 * pin down which combinations of card type, row filter and unit property let a card through. Hero
 * build counters take another route: they sit in the save data and need neither a row nor a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/combat/StatFixture.h"

namespace {

class HeroCardTest : public StatFixture {
protected:
    // These three lists reach the card manager only through Own, so a test fills them first. A
    // card's name ties it to a row, and its type string decides which rebuild step takes it.
    std::vector<CardInfo> player;
    std::vector<CardInfo> selected;
    std::vector<CardInfo> upgrades;

    // A card is worth value1 + perLevel × its level, with the full level counted: 5 and 1 at level
    // 2 give 7. The unit filter goes in valuestring2 for a type, tribe or key, and in cardgroup2
    // for a slot or unit name.
    void Row(const std::string& name, const std::string& way, const std::string& stat, float value1, float perLevel,
             const std::string& valuestring2 = "", const std::string& cardgroup2 = "") {
        CardData row;
        // The row count before the push makes the key, so keys stay distinct while rows are only
        // appended: Card5000, then Card5001.
        row.key = "Card" + std::to_string(5000 + cards.Count());
        row.cardname = name;
        row.valueway = way;
        row.valuestring = stat;
        row.valuestring2 = valuestring2;
        row.cardgroup2 = cardgroup2;
        row.value1 = value1;
        row.perlevel1 = perLevel;
        cards.dataArray.push_back(row);
    }

    void Own() {
        cardManager->SetCurCardDataPlayer(player);
        cardManager->SetCurCardDataSelected(selected);
        cardManager->SetCurCardDataCharacterUpgrade(upgrades);
    }

    // Type and tribe are set before UpdateStats because the card filters are judged during that
    // rebuild. Units made here have the tribe "Elf", whatever their key says; a test that needs a
    // unit without a tribe calls Unit directly.
    HeroAbillity* Built(const std::string& key, UNIYTYPE type = UNIYTYPE::SWORD, const std::string& slot = "HERO") {
        HeroAbillity* unit = Unit(key, true, slot);
        unit->unitType = type;
        unit->trube = {"Elf"};
        unit->UpdateStats();
        return unit;
    }
};

}  // namespace

TEST_F(HeroCardTest, PlayerCardsApplyByTheirWayAndEachIsCapped) {
    Row("General", "GeneralStats", "Dodge", 5, 2);
    // Worth 5 + 2 × 3 = 11 at level 3, one more than the maximum of 10 set below, so the cap has
    // something to cut.
    Row("CappedOne", "GeneralStats", "Block", 5, 2);
    StatRow(UnitStatsType::Block).ismax = true;
    StatRow(UnitStatsType::Block).maxvalue = 10;
    Row("Other", "None", "Blood", 5, 0);
    Row("Global", "GlobalStats", "HpGen", 5, 0);
    Row("Archers", "UnitTypeStats", "LuckyPer", 4, 0, "ARCHER");
    Row("Elves", "UnitTribeStats", "Lucky2Per", 3, 0, "Elf");
    Row("OneKey", "UnitKeyStats", "HeadShotPer", 2, 0, "ElfArcherHero");
    Row("Units", "UnitSlotType", "LuckyDmg", 6, 0, "", "UNIT");
    Row("OneName", "UnitNameStats", "Penet", 7, 0, "", "Sniper");
    Row("NoStat", "GeneralStats", "NotAStat", 9, 0);
    // The list below also holds a card with an empty name. Armor staying 0 shows that the two
    // blanks are not matched with each other.
    Row("", "GeneralStats", "Armor", 9, 0);  // a row made empty
    Row("Again", "GeneralStats", "Dodge", 1, 0);
    // The last card has no row and must simply be passed over. "Again" comes after the unusable
    // "NoStat" and blank cards, so its 1 point of Dodge also shows that they don't end the loop.
    player = {{"General", "PlayerCard", 3}, {"CappedOne", "PlayerCard", 3}, {"Other", "PlayerCard", 1},
              {"Global", "PlayerCard", 1},  {"Archers", "PlayerCard", 1},   {"Elves", "PlayerCard", 1},
              {"OneKey", "PlayerCard", 1},  {"Units", "PlayerCard", 1},     {"OneName", "PlayerCard", 1},
              {"NoStat", "PlayerCard", 1},  {"", "PlayerCard", 1},          {"Again", "PlayerCard", 1},
              {"NoRowAtAll", "PlayerCard", 1}};
    Own();

    HeroAbillity* sword = Built("NormalHuman1");
    EXPECT_EQ(Base(sword, UnitStatsType::Dodge), 11 + 1) << "5 + 2 × 3, and a second card on the stat";
    EXPECT_EQ(Base(sword, UnitStatsType::Block), 10) << "capped by its stat row";
    EXPECT_EQ(Base(sword, UnitStatsType::Blood), 0) << "a way the player step does not name";
    EXPECT_EQ(Base(sword, UnitStatsType::HpGen), 0) << "global cards go to the card manager's sums";
    EXPECT_EQ(Base(sword, UnitStatsType::LuckyPer), 0);
    EXPECT_EQ(Base(sword, UnitStatsType::Lucky2Per), 3);
    EXPECT_EQ(Base(sword, UnitStatsType::HeadShotPer), 0);
    EXPECT_EQ(Base(sword, UnitStatsType::LuckyDmg), 0);
    EXPECT_EQ(Base(sword, UnitStatsType::Armor), 0);

    // Differs from the sword in type, key, slot, name and tribe, so each filtered row gives the
    // opposite result here. The properties are filled in before UpdateStats, as the rebuild reads
    // them.
    HeroAbillity* archer = Unit("ElfArcherHero", true, "UNIT");
    archer->unitType = UNIYTYPE::ARCHER;
    archer->unitName = "Sniper";
    archer->UpdateStats();
    EXPECT_EQ(Base(archer, UnitStatsType::LuckyPer), 4);
    EXPECT_EQ(Base(archer, UnitStatsType::Lucky2Per), 0) << "no tribe";
    EXPECT_EQ(Base(archer, UnitStatsType::HeadShotPer), 2);
    EXPECT_EQ(Base(archer, UnitStatsType::LuckyDmg), 6);
    EXPECT_EQ(Base(archer, UnitStatsType::Penet), 7);
}

TEST_F(HeroCardTest, LevelAndHaveCardsApplyEveryWayButTheGlobalOne) {
    Row("Have", "None", "Blood", 5, 1);
    Row("Level", "GeneralStats", "Dodge", 1, 1);
    Row("LevelGlobal", "GlobalStats", "HpGen", 5, 0);
    Row("LevelArcher", "UnitTypeStats", "LuckyPer", 4, 0, "ARCHER");
    Row("Mage", "UnitTypeStats", "Lucky2Per", 4, 0, "MAGE");
    Row("Collection", "StackStage", "Block", 2, 0);
    // SelectCardPerLv cards are placed in both lists on purpose: LevelArcher must count from this
    // one just as Level does from the selected one.
    upgrades = {{"Have", "HaveStats", 2}, {"LevelArcher", "SelectCardPerLv", 1}};
    selected = {{"Level", "SelectCardPerLv", 2}, {"LevelGlobal", "SelectCardPerLv", 1},
                {"Collection", "CollectionCard", 1}, {"Mage", "ItemCard", 1}};
    Own();
    HeroAbillity* sword = Built("NormalHuman1");
    EXPECT_EQ(Base(sword, UnitStatsType::Blood), 7) << "a have card with a way no filter names";
    // 1 + 1 × 2, from the selected list.
    EXPECT_EQ(Base(sword, UnitStatsType::Dodge), 3);
    EXPECT_EQ(Base(sword, UnitStatsType::Block), 2);
    EXPECT_EQ(Base(sword, UnitStatsType::HpGen), 0);
    EXPECT_EQ(Base(sword, UnitStatsType::LuckyPer), 0);
    HeroAbillity* archer = Built("NormalElf1", UNIYTYPE::ARCHER);
    EXPECT_EQ(Base(archer, UnitStatsType::LuckyPer), 4);
    // This unit passes the row's MAGE filter, so only the card's type can keep the 4 points out.
    HeroAbillity* mage = Built("NormalMage1", UNIYTYPE::MAGE);
    EXPECT_EQ(Base(mage, UnitStatsType::Lucky2Per), 0) << "an item card is neither step's type";

    // A big boss goes through the card step with a dictionary nothing fills.
    HeroAbillity* boss = Unit("BossGolem", false, "Enemy");
    // Set before the rebuild, which takes its path from it. The Have and Level cards carry no unit
    // filter and gave the sword 7 and 3, so zeros here mean the boss received no cards at all.
    boss->heroStateControl->isBigBoss = true;
    boss->UpdateStats();
    EXPECT_EQ(Base(boss, UnitStatsType::Blood), 0);
    EXPECT_EQ(Base(boss, UnitStatsType::Dodge), 0);
}

// A counter belongs to the hero whose key starts its name, and value[i] goes to the stat named by
// valueString[i]. An unknown stat name drops only its own pair: the 9 for "NotAStat" vanishes
// while 5 and 2 arrive.
TEST_F(HeroCardTest, HeroBuildCountersAddTheirPairsToTheirOwnHeroOnly) {
    auto counter = [](std::string name, std::vector<float> value, std::vector<std::string> valueString) {
        SaveManager::HeroBuildStruct c;
        c.cardName = std::move(name);
        c.value = std::move(value);
        c.valueString = std::move(valueString);
        return c;
    };
    save->equippedInfo.heroBuildCountList = {
        counter("ElfArcherHero_Stats_6", {5, 2, 9}, {"Dodge", "Block", "NotAStat"}),
        counter("OrcThrow_Stats_6", {4}, {"Dodge", "Blood", "Block"}),
    };
    HeroAbillity* elf = Built("ElfArcherHero");
    EXPECT_EQ(Base(elf, UnitStatsType::Dodge), 5);
    EXPECT_EQ(Base(elf, UnitStatsType::Block), 2);
    // Checked before the orc is built, since that build logs a warning about its uneven lists.
    EXPECT_EQ(world.log().Failures(), 0);

    HeroAbillity* orc = Built("OrcThrow");
    EXPECT_EQ(Base(orc, UnitStatsType::Dodge), 4) << "only the pairs both lists have";
    EXPECT_EQ(Base(orc, UnitStatsType::Blood), 0);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "'OrcThrow_Stats_6' has 1 values for 3 stats"));

    HeroAbillity* other = Built("NormalHuman1");
    EXPECT_EQ(Base(other, UnitStatsType::Dodge), 0);
}

TEST_F(HeroCardTest, ARebuildTakesUpCardRowsAddedSinceTheLastMerge) {
    Row("General", "GeneralStats", "Dodge", 5, 2);
    player = {{"General", "PlayerCard", 3}};
    Own();
    // The table grows (its rows move) after the merge and before any unit is rebuilt.
    for (int i = 0; i < 64; ++i) Row("Filler" + std::to_string(i), "GeneralStats", "Block", 1, 0);
    // Changed after Own, so the result tells a fresh lookup from a remembered row: 5 + 4 × 3 = 17
    // now, against 5 + 2 × 3 = 11 at the merge. Index 0 is the "General" row, the first one added.
    cards.dataArray[0].perlevel1 = 4;
    HeroAbillity* unit = Built("NormalHuman1");
    EXPECT_EQ(Base(unit, UnitStatsType::Dodge), 5 + 4 * 3) << "the card's row as the table holds it now";
    EXPECT_EQ(Base(unit, UnitStatsType::Block), 0) << "rows nobody owns add nothing";
}
