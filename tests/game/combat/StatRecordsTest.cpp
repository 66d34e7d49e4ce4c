/*
 * Pins down the plain records behind a unit's numbers: the stat name table, the attribute struct,
 * the level lists and the layered stats. The tests build these records directly, without a unit
 * object, and use a World where logged errors have to be read back. A stat's enum value doubles as
 * its index into the level list and the stat layers, so the table size checked first sets the
 * bounds used later. The last test joins the pieces: CalculateStats takes a level list and
 * attributes and leaves the results in the record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EnumTable.h"
#include "game/combat/UnitStateBase.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/combat/UnitStatsType.h"
#include "game/combat/UnitUpgrade.h"
#include "game/combat/UpgradeValue.h"
#include "tests/support/World.h"

using engine::BigInteger;

TEST(StatRecordsTest, TheStatNamesAreTheFullTableWithTheReservedNamesAtTheEnd) {
    EXPECT_EQ(engine::EnumCount<UnitStatsType>(), kUnitStatsTypeCount);
    EXPECT_EQ(kUnitStatsTypeCount, 274);
    EXPECT_EQ(static_cast<int>(UnitStatsType::StartPotionDevil), 212);
    EXPECT_EQ(static_cast<int>(UnitStatsType::Dummy195), 213);
    EXPECT_EQ(static_cast<int>(UnitStatsType::Dummy255), 273);
    EXPECT_EQ(engine::EnumToString(static_cast<UnitStatsType>(213)), "Dummy195");
    // Both spellings are names of their own in the table, so a lookup must resolve each to the
    // enumerator spelled the same way.
    EXPECT_EQ(engine::EnumFromName<UnitStatsType>("TunderPer"), UnitStatsType::TunderPer);
    EXPECT_EQ(engine::EnumFromName<UnitStatsType>("ThunderPer"), UnitStatsType::ThunderPer);
    EXPECT_FALSE(engine::EnumFromName<UnitStatsType>("damage").has_value()) << "names are exact";
}

TEST(StatRecordsTest, AttributesAddFieldByFieldAndInitKeepsSpeedAndRanges) {
    UnitStateBase a{1, 2, 3, 4, 5, 6, 7, 8};
    const UnitStateBase b{10, 20, 30, 40, 50, 60, 70, 80};
    // Every field of b is ten times its partner in a, so each sum is eleven times a's value and
    // two swapped fields would show up.
    const UnitStateBase sum = a + b;
    EXPECT_EQ(sum.STR, 11);
    EXPECT_EQ(sum.WIS, 55);
    EXPECT_EQ(sum.moveSpeed, 66);
    EXPECT_EQ(sum.detectRange, 88);
    UnitStateBase copy;
    sum.CopyTo(copy);
    EXPECT_EQ(copy.attackRange, 77);
    a.Init();
    EXPECT_EQ(a.STR + a.DEX + a.CON + a.INT + a.WIS, 0.0f);
    EXPECT_EQ(a.moveSpeed, 6);
    EXPECT_EQ(a.attackRange, 7);
    EXPECT_EQ(a.detectRange, 8);
}

TEST(StatRecordsTest, LevelListsIgnoreIndexesOutsideThem) {
    UpgradeValue levels;
    levels.Init();
    EXPECT_EQ(levels.upgradeList[0], 1);
    EXPECT_EQ(levels.upgradeList[1], 1);
    EXPECT_EQ(levels.upgradeList[2], 0);
    EXPECT_EQ(levels.upgradeList[3], 1);
    // The whole list is copied because a stray write could land in any slot. With 274 entries, 274
    // is the first index past the end and -1 the last before the start; 273 below is the highest
    // that must still be written.
    const auto before = levels.upgradeList;
    levels.SetUpgradeValue(static_cast<UnitStatsType>(274), 9);
    levels.SetUpgradeValue(static_cast<UnitStatsType>(-1), 9);
    EXPECT_EQ(levels.upgradeList, before);
    levels.SetUpgradeValue(UnitStatsType::Dummy255, 9);
    EXPECT_EQ(levels.upgradeList[273], 9);

    engine::testing::World world;
    UnitUpgrade saved;
    saved.Init();
    // MINER is index 7, the last of eight entries, so its level goes from 1 to 2 without an error
    // being logged.
    saved.IncrementUpgradeValues(static_cast<int>(UNIYTYPE::MINER));
    EXPECT_EQ((*saved.upgradeList)[7], 2);
    EXPECT_EQ(world.log().Failures(), 0);
    saved.IncrementUpgradeValues(8);
    saved.IncrementUpgradeValues(-1);
    EXPECT_EQ(*saved.upgradeList, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "Unit type 8 is outside the 8 upgrade levels"));

    UnitUpgrade shortSave;
    // The bound is the length of the list actually saved, not the usual eight: with two entries,
    // SHIELD's level is left out and the list does not grow.
    shortSave.upgradeList = std::vector<int>{3, 1};
    shortSave.IncrementUpgradeValues(static_cast<int>(UNIYTYPE::SHIELD));
    EXPECT_EQ(*shortSave.upgradeList, (std::vector<int>{3, 1})) << "a type beyond a short saved list";

    UnitUpgrade noList;  // a save without the list
    // Earlier calls have already logged errors; clearing them proves that the message checked
    // below comes from the missing list.
    world.log().Clear();
    noList.IncrementUpgradeValues(0);
    EXPECT_FALSE(noList.upgradeList.has_value());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "upgrade levels are missing"));
}

TEST(StatRecordsTest, AFreshRecordHasTheBaseCriticalAndTheLayersSum) {
    UnitStatsCalulated s;
    EXPECT_EQ(s.GetValue(UnitStatsType::CriticalPer), 10.0f);
    EXPECT_EQ(s.GetValue(UnitStatsType::CriticalDmg), 100.0f);
    for (int i = 0; i < kUnitStatsTypeCount; ++i) {
        const auto stat = static_cast<UnitStatsType>(i);
        if (stat == UnitStatsType::CriticalPer || stat == UnitStatsType::CriticalDmg) continue;
        ASSERT_EQ(s.GetValue(stat), 0.0f) << engine::EnumToString(stat);
    }
    // Reading one past the last stat gives 0 instead of touching memory behind the array.
    EXPECT_EQ(s.GetValue(static_cast<UnitStatsType>(274)), 0.0f);

    // Three layers add up: base 4, timed buffs 3 + 2 = 5 and ad buff 1 give 10. Passing true
    // stacks onto the buff already there.
    s.statsDic[UnitStatsCalulated::Index(UnitStatsType::Dodge)] = 4;
    s.StatsBuff(UnitStatsType::Dodge, 3, false);
    s.StatsBuff(UnitStatsType::Dodge, 2, true);
    s.statsAdBuffDic[UnitStatsCalulated::Index(UnitStatsType::Dodge)] = 1;
    EXPECT_EQ(s.GetValue(UnitStatsType::Dodge), 4 + 5 + 1);
    s.StatsBuff(UnitStatsType::Dodge, 7, false);
    EXPECT_EQ(s.GetValue(UnitStatsType::Dodge), 4 + 7 + 1) << "without isAdd the buff value is replaced";

    s.StatsBuff(UnitStatsType::Block, 6, false);
    // RemoveBuff goes by stat name and empties just the timed layer, so Dodge keeps base 4 + ad
    // buff 1 = 5. An unknown name changes nothing, while "All" clears the timed buffs of both
    // stats here.
    s.RemoveBuff("Dodge");
    EXPECT_EQ(s.GetValue(UnitStatsType::Dodge), 5);
    EXPECT_EQ(s.GetValue(UnitStatsType::Block), 6);
    s.RemoveBuff("NoSuchStat");
    EXPECT_EQ(s.GetValue(UnitStatsType::Block), 6);
    s.RemoveBuff("All");
    EXPECT_EQ(s.GetValue(UnitStatsType::Block), 0);

    s.StatsBuff(UnitStatsType::Block, 6, false);
    s.InitKeepBuffs();
    EXPECT_EQ(s.GetValue(UnitStatsType::Block), 6) << "a rebuild's renewal keeps the timed buffs";
    EXPECT_EQ(s.GetValue(UnitStatsType::Dodge), 0);
    s.Init();
    EXPECT_EQ(s.GetValue(UnitStatsType::Block), 0);
}

TEST(StatRecordsTest, DerivedValuesComeFromAttributesAndTheBaseLayerOnly) {
    UpgradeValue levels;
    levels.Init();
    const UnitStateBase attrs{100.9f, 30, 450, 10, 20, 3.5f, 2.5f, 14};

    UnitStatsCalulated player;
    player.statsDic[UnitStatsCalulated::Index(UnitStatsType::DamageMul)] = 50;
    player.statsDic[UnitStatsCalulated::Index(UnitStatsType::HPMul)] = 10;
    player.statsDic[UnitStatsCalulated::Index(UnitStatsType::Range)] = 1;
    player.statsDic[UnitStatsCalulated::Index(UnitStatsType::MoveSpeed)] = 0.5f;
    player.statsDic[UnitStatsCalulated::Index(UnitStatsType::AttackSpeed)] = 5;
    player.StatsBuff(UnitStatsType::DamageMul, 100, false);  // a timed buff does not scale the base damage
    player.CalculateStats(levels.upgradeList, attrs, true);
    // The fraction of STR is dropped before the percentage: 100.9 becomes 100, and 50% more is
    // 150; scaling first would give 151. Health is CON 450 plus 10%, and the Range stat of 1
    // lengthens both the attack and the detect range.
    EXPECT_EQ(player.damage, BigInteger(150));
    EXPECT_EQ(player.maxHP, BigInteger(495));
    EXPECT_FLOAT_EQ(player.moveSpeed, 4.0f);
    EXPECT_FLOAT_EQ(player.attackRange, 3.5f);
    EXPECT_FLOAT_EQ(player.detectRange, 15.0f);
    EXPECT_EQ(player.GetValue(UnitStatsType::AttackSpeed), 35.0f) << "DEX joins the attack-speed percent";
    EXPECT_EQ(player.GetValue(UnitStatsType::CoolDown), 20.0f) << "WIS joins the cooldown percent";

    UnitStatsCalulated enemy;
    levels.SetUpgradeValue(UnitStatsType::Damage, 20);
    levels.SetUpgradeValue(UnitStatsType::HP, 20);
    enemy.statsDic[UnitStatsCalulated::Index(UnitStatsType::DamageMul)] = 50;  // not read for an enemy
    enemy.CalculateStats(levels.upgradeList, attrs, false);
    // 100 raised by 20 levels is 120, and 450 becomes 540. Had DamageMul counted, the damage would
    // be higher.
    EXPECT_EQ(enemy.damage, BigInteger(120)) << "one percent more per level";
    EXPECT_EQ(enemy.maxHP, BigInteger(540));
}
