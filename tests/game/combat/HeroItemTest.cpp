/*
 * Checks how worn items turn into hero stats and item cards. A test puts items in the catalogue
 * and names them in a hero's saved equipment; CalculateWeaponStat then looks them up and fills the
 * item's base stats, the unit's copies of them and the list of item cards. The unit's final stats
 * change only at the following UpdateStats. The last test leaves heroes out and checks an item's
 * own level scaling and the picture lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/combat/StatFixture.h"

using engine::BigInteger;

namespace {

class HeroItemTest : public StatFixture {
protected:
    const engine::Sprite* swordImg = engine::Sprite::Get("Item/Sword");
    const engine::Sprite* emptyImg = engine::Sprite::Get("Item/Empty");

    // These figures drive the option sums below. An item option is worth (2 + 1 × item grade) ×
    // its random factor, while a unique option on Block is worth 5 + 2 × (its value − 1).
    void SetUp() override {
        StatFixture::SetUp();
        items->emptyImg = emptyImg;
        StatRow(UnitStatsType::Dodge).iteminitvalue = 2;
        StatRow(UnitStatsType::Dodge).itemupgradevalue = 1;
        StatRow(UnitStatsType::Block).cardinitvalue = 5;
        StatRow(UnitStatsType::Block).cardupgradevalue = 2;
    }

    // Returns the stored entry, not the local item, so later edits reach the catalogue. Tests
    // finish editing one entry before adding the next and so don't rely on the reference outliving
    // another insert. The unique option starts as "None", which adds neither a stat nor a card.
    ZrItem& Catalogue(const std::string& key, ItemSlotType slot, UnitStateBase base) {
        ZrItem item;
        item.itemKey = key;
        item.lv = 1;
        item.grade = 1;
        item.itemSlotType = slot;
        item.stateBase = base;
        item.uniqueType = "None";
        items->dicItem->set(key, item);
        return items->dicItem->at(key);
    }

    // Type and saved equipment must be in place before CalculateWeaponStat, which uses both. No
    // UpdateStats follows, so a test that wants final stats calls it itself.
    HeroAbillity* Wearing(const std::string& key, UNIYTYPE type, std::vector<std::string> worn) {
        HeroAbillity* unit = Unit(key, true);
        unit->unitType = type;
        Saved(key, 1, std::move(worn));
        unit->heroItem->CalculateWeaponStat();
        return unit;
    }
};

}  // namespace

// The bonus is a fifth of one stat: 100 × 1.2 = 120 strength for a sword, 200 × 1.2 = 240
// constitution for a shield. The archer gets neither and serves as the baseline.
TEST_F(HeroItemTest, SwordsmenGetMoreStrengthAndShieldsMoreConstitution) {
    Catalogue("ITEM0", ItemSlotType::Weapon, {100, 5, 0, 0, 0, 0, 0, 0});
    Catalogue("ITEM1", ItemSlotType::Armor, {0, 0, 200, 0, 0, 0, 0, 0});
    struct Case {
        UNIYTYPE type;
        float str, con;
    };
    for (const Case& c : std::vector<Case>{{UNIYTYPE::SWORD, 120, 200}, {UNIYTYPE::ARCHER, 100, 200},
                                           {UNIYTYPE::SHIELD, 100, 240}}) {
        // A key made from the type gives each case its own saved equipment.
        HeroAbillity* unit = Wearing("Hero" + engine::EnumToString(c.type), c.type, {"ITEM0", "ITEM1"});
        EXPECT_FLOAT_EQ(unit->heroItem->stateBase.STR, c.str) << engine::EnumToString(c.type);
        EXPECT_FLOAT_EQ(unit->heroItem->stateBase.CON, c.con) << engine::EnumToString(c.type);
        EXPECT_FLOAT_EQ(unit->stateBaseItems.STR, c.str);
        EXPECT_FLOAT_EQ(unit->stateBaseItems.DEX, 5);
    }
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(HeroItemTest, OptionsAndUniqueOptionsBecomeStatsOrItemCards) {
    ZrItem& ring = Catalogue("ITEM2", ItemSlotType::Ring, {});
    ring.itemGrade = ItemGrade::Epic;
    // Options and factors pair up by position, and "None" still uses up its place: the second
    // Dodge takes 0.5, not 1.0. Epic counts as 2, so the two add (2 + 2) × 1.5 = 6 and 4 × 0.5 =
    // 2.
    ring.optList = {"Dodge", "None", "Dodge"};
    ring.optRandomList = {1.5f, 1.0f, 0.5f};
    ring.uniqueType = "Block";
    ring.uniqueValue = 3;
    ZrItem& cape = Catalogue("ITEM3", ItemSlotType::Armor, {});
    // Not a stat name, so it becomes an item card instead of a number. The card's level is the
    // value with its fraction cut off, 2.7 giving 2.
    cape.uniqueType = "Passive_Fire";
    cape.uniqueValue = 2.7f;
    cape.itemImg = swordImg;
    Catalogue("ITEM4", ItemSlotType::Weapon, {});  // unique option "None"

    HeroAbillity* unit = Wearing("NormalHuman1", UNIYTYPE::SWORD, {"ITEM2", "ITEM3", "ITEM4"});
    const auto& d = unit->itemStatsDictionary;
    EXPECT_FLOAT_EQ(d[UnitStatsCalulated::Index(UnitStatsType::Dodge)], 6 + 2) << "(2 + 1 × Epic) × 1.5, and × 0.5";
    EXPECT_FLOAT_EQ(d[UnitStatsCalulated::Index(UnitStatsType::Block)], 9) << "5 + 2 × (3 − 1)";
    ASSERT_EQ(unit->heroItem->equipedItemCardInfo.size(), 1u);
    const HeroItem::ItemCardStruct& card = unit->heroItem->equipedItemCardInfo[0];
    EXPECT_EQ(card.cardInfo.cardName, "Passive_Fire");
    EXPECT_EQ(card.cardInfo.cardType, "ItemCard");
    EXPECT_EQ(card.cardInfo.cardLv, 2);
    EXPECT_EQ(card.sprite, swordImg);

    unit->UpdateStats();
    EXPECT_FLOAT_EQ(unit->GetDodge(), 8) << "the next rebuild adds the item stats";
    EXPECT_FLOAT_EQ(unit->GetBlock(), 9);

    unit->heroItem->Init();
    EXPECT_TRUE(unit->heroItem->equipedItemCardInfo.empty());
}

TEST_F(HeroItemTest, UnknownItemsAndOptionsWithoutAFactorAddNothingAndTheRestCounts) {
    ZrItem& ring = Catalogue("ITEM2", ItemSlotType::Weapon, {30, 0, 0, 0, 0, 0, 0, 0});
    ring.optList = {"Dodge", "Dodge"};
    ring.optRandomList = {1.0f};
    // The unknown item comes first, so the 30 strength from ITEM2 proves that the loop carries on
    // after a failed lookup. The worn list still keeps both names.
    HeroAbillity* unit = Wearing("NormalHuman1", UNIYTYPE::ARCHER, {"ITEM99", "ITEM2"});
    EXPECT_FLOAT_EQ(unit->stateBaseItems.STR, 30);
    // Only the first option counts, as (2 + 0) × 1.0; the default item grade adds nothing.
    EXPECT_FLOAT_EQ(unit->itemStatsDictionary[UnitStatsCalulated::Index(UnitStatsType::Dodge)], 2);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "wears item 'ITEM99', which the item catalogue lacks"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "'ITEM2' has no factor for its option 1"));
    EXPECT_EQ(unit->heroItem->curEquipedItemList, (std::vector<std::string>{"ITEM99", "ITEM2"}));

    HeroAbillity* enemy = Unit("Goblin", false, "Enemy");
    // The enemy gets a valid saved item, so the zeros below come from its side and not from an
    // empty list.
    Saved("Goblin", 1, {"ITEM2"});
    enemy->heroItem->CalculateWeaponStat();
    EXPECT_FLOAT_EQ(enemy->heroItem->stateBase.STR, 0) << "enemies wear nothing";
    EXPECT_FLOAT_EQ(enemy->stateBaseItems.STR, 0);
}

TEST_F(HeroItemTest, ItemStatsByLevelStarsAndSlot) {
    // Stars: 1 + 0.1 × (grade − 1); level step 2 per level above the first.
    struct Case {
        ItemSlotType slot;
        int lv, grade;
        float str, dex, con;
    };
    const UnitStateBase base{10, 10, 100, 0, 0, 0, 0, 0};
    // Strength for the level 3 weapon: 10 × 1.1 = 11 for stars, plus 2 × (3 − 1) = 4, gives 15.
    // Armor puts the level part into constitution tenfold, 110 + 40 = 150, and a ring takes half
    // of each, 11 + 2 and 110 + 20. Slot All stays unscaled. Level and grade 0 are not clamped: 10
    // × 0.9 − 2 = 7.
    for (const Case& c : std::vector<Case>{{ItemSlotType::Weapon, 3, 2, 15, 11, 110},
                                           {ItemSlotType::Armor, 3, 2, 11, 11, 150},
                                           {ItemSlotType::Ring, 3, 2, 13, 11, 130},
                                           {ItemSlotType::All, 3, 2, 10, 10, 100},
                                           {ItemSlotType::Weapon, 0, 0, 7, 9, 90}}) {
        ZrItem item;
        item.itemSlotType = c.slot;
        item.lv = c.lv;
        item.grade = c.grade;
        item.stateBase = base;
        // Preset to values the call would not produce by itself: moveSpeed must survive it, while
        // the three multipliers must be reset to 0.
        item.stateBaseUpgrade.moveSpeed = 4;
        item.damageMul = item.magicDamageMul = item.hpMul = 5;
        item.SetItemLvStat();
        const std::string what = engine::EnumToString(c.slot) + " lv " + std::to_string(c.lv);
        EXPECT_FLOAT_EQ(item.stateBaseUpgrade.STR, c.str) << what;
        EXPECT_FLOAT_EQ(item.stateBaseUpgrade.DEX, c.dex) << what;
        EXPECT_FLOAT_EQ(item.stateBaseUpgrade.CON, c.con) << what;
        EXPECT_FLOAT_EQ(item.stateBaseUpgrade.moveSpeed, 4) << what;
        EXPECT_EQ(item.damageMul + item.magicDamageMul + item.hpMul, 0.0f) << what;
    }

    ZrItem& pictured = Catalogue("ITEM0", ItemSlotType::Weapon, {});
    pictured.itemImg = swordImg;
    EXPECT_EQ(items->GetItemImg("ITEM0"), swordImg);
    // An unknown key and an empty one both fall back to the placeholder picture, so a caller gets
    // a sprite and not null.
    EXPECT_EQ(items->GetItemImg("ITEM7"), emptyImg);
    EXPECT_EQ(items->GetItemImg(""), emptyImg);
}
