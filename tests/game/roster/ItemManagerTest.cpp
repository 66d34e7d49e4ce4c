/*
 * Exercises the item manager together with the real card, game, stage and save managers, over
 * tables built in memory. SetUp fills the tables and Launch wires the managers to them by pointer,
 * so a test can edit a table and see the next call use it. The catalogue keys items "ITEM0",
 * "ITEM1" and so on by row position. Tests change an item by taking a copy with GetItem, editing
 * it and handing it to SetItem, and they read results through Stored. Draws are random, so the
 * tables and weights are arranged to leave one possible result, or a small set of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/SaveStore.h"
#include "game/cards/CardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/support/World.h"

using engine::BigInteger;

namespace {

// The item manager over small tables of its own, started as the lobby starts it: table
// hub, card manager, game and stage managers, the item manager, then the save manager,
// whose load builds the catalogue on the data folder's save (none at first).
class ItemManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    General general;
    Item itemTable;
    ItemOpt options;
    Stats stats;
    Card cards;
    SingleMode modes;

    GoogleDataManager* hub = nullptr;
    CardManager* cardManager = nullptr;
    ZrGameManager* game = nullptr;
    StageManager* stages = nullptr;
    ItemManager* items = nullptr;
    SaveManager* save = nullptr;
    // The card manager keeps a pointer to this list, so it has to live as long as the fixture and
    // not inside SetGlobal.
    std::vector<CardInfo> globalCards;

    // Builds a row with only its name set; the caller fills whichever value fields that setting
    // uses.
    static GeneralData Key(std::string name) {
        GeneralData row;
        row.name = std::move(name);
        return row;
    }

    void SetUp() override {
        GeneralData count = Key("ItemUpgradeCount");
        // Position is the rarity and the weight is the number of table entries, with a fraction
        // rounded up: 1.5 gives two Rare entries, and 0 gives no Epic one.
        count.value_float_list = {2.0f, 1.5f, 0.0f, 1.0f, 9.0f};
        count.value_int_list = {1, 0, 0, 0, 0};  // new items start at level 1
        GeneralData value = Key("ItemUpgradeValue");
        value.value_float = 0.1f;
        GeneralData cost = Key("ItemLevelUpCost");
        cost.value_int = 2;
        cost.value_float = 1.5f;
        cost.value_int_list = {100, 50};
        GeneralData skills = Key("RandomSkillPer");  // the card manager's skill pool
        skills.value_float_list = {1.0f};
        // Tests edit rows by position: index 0 is the upgrade count and index 2 the level-up cost.
        // Keep this order when adding rows.
        general.dataArray = {count, value, cost, skills};

        ItemOptData sword;
        sword.weapontype = WeaponType::Sword;
        // All seven options carry the same name, so whichever is drawn, a sword must show
        // "DamageAdd" and a ring "Dodge". That makes the source row visible in spite of the random
        // draw.
        sword.opt1 = sword.opt2 = sword.opt3 = sword.opt4 = sword.opt5 = sword.opt6 = sword.opt7 = "DamageAdd";
        ItemOptData ring = sword;
        ring.weapontype = WeaponType::Ring;
        ring.opt1 = ring.opt2 = ring.opt3 = ring.opt4 = ring.opt5 = ring.opt6 = ring.opt7 = "Dodge";
        options.dataArray = {sword, ring};

        // Two rows share the first card type, so an item's first card may be either. The other two
        // types have one row each, which fixes the name drawn from them.
        for (const char* name : {"Sharp1", "Sharp2"}) AddCard(name, "ItemCard", "ItemCardType1");
        AddCard("Lucky", "ItemCard", "ItemCardType2");
        AddCard("Odd", "ItemCard", "Other");

        SingleModeData mode;
        // One entry per rarity from Normal to Legendary, used by the drops that take a list of
        // slots. This is the only mode row, so index 1 is already past the table.
        mode.itemperlist = {1, 0, 0, 2};
        modes.dataArray = {mode};

        // Rows 0-2 weapons of rarity Normal, Rare, Legendary; 3 a ring; 4 an armour that never drops.
        Row("Worn Sword", ItemGrade::Normal, ItemSlotType::Weapon, WeaponType::Sword, 1, 1, 2);
        Row("Fine Sword", ItemGrade::Rare, ItemSlotType::Weapon, WeaponType::Sword, 2, 2, 3);
        Row("Great Sword", ItemGrade::Legendary, ItemSlotType::Weapon, WeaponType::Sword, 1, 2, 3);
        Row("Band", ItemGrade::Rare, ItemSlotType::Ring, WeaponType::Ring, 3, 2, 2);
        // The weight is set through the returned reference at once, before another row is added. A
        // weight of 0 keeps the armour in the catalogue but out of the drops.
        Row("Mail", ItemGrade::Normal, ItemSlotType::Armor, WeaponType::Chest, 1, 1, 2).weight = 0;
        Launch();
    }

    // The reference points into a vector and is good only until the next AddCard, which may move
    // the rows.
    CardData& AddCard(const std::string& name, const std::string& group, const std::string& group2) {
        CardData row;
        row.key = "Card" + std::to_string(cards.Count());
        row.cardname = name;
        row.cardgroup = group;
        row.cardgroup2 = group2;
        cards.dataArray.push_back(row);
        return cards.dataArray.back();
    }

    // statscount is the number of options. An item holds min(stars + cardcount - 1, maxcardcount)
    // cards: with 2 and 3 that is one card at no stars, two at one star and three from two stars
    // on. The reference is good until the next Row call.
    ItemData& Row(const std::string& name, ItemGrade grade, ItemSlotType slot, WeaponType kind, int statscount,
                  int cardcount, int maxcardcount) {
        ItemData row;
        // The catalogue does not take its keys from this field; a key starting with "Unused" in a
        // result would show that it did.
        row.key = "Unused" + std::to_string(itemTable.Count());
        row.name = name;
        row.itemgrade = grade;
        row.itemslottype = slot;
        row.weapontype = kind;
        row.statscount = statscount;
        row.cardcount = cardcount;
        row.maxcardcount = maxcardcount;
        // The position decides the draw: the first card comes from the first type, the second from
        // the second, and so on.
        row.cardtypelist = {"ItemCardType1", "ItemCardType2", "Other"};
        row.uniqueopt = "None";
        row.upgradetype = "DamageMul";
        row.str = 10;
        row.weight = 10;
        itemTable.dataArray.push_back(row);
        return itemTable.dataArray.back();
    }

    // Also run by Restart, so it assigns every manager pointer anew, while the tables stay the
    // fixture's own and keep their edits.
    void Launch() {
        hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();
        hub->general = &general;
        hub->itemData = &itemTable;
        hub->itemOptData = &options;
        hub->statsData = &stats;
        cardManager = engine::GameObject::Create("cards")->AddComponent<CardManager>();
        cardManager->cardDB = &cards;
        game = engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
        stages = engine::GameObject::Create("stages")->AddComponent<StageManager>();
        stages->singleMode = &modes;
        items = engine::GameObject::Create("items")->AddComponent<ItemManager>();
        // Two pictures for five rows: the first two items get one, the later ones get none, and
        // the load logs a warning.
        items->itemImg = {engine::Sprite::Get("Item/ITEM0"), engine::Sprite::Get("Item/ITEM1")};
        auto* saveObject = engine::GameObject::Create("save");
        // Kept inactive while the component is added, so that it cannot wake and load before
        // itemManager is set. Activating it afterwards starts the load with the link in place.
        saveObject->SetActive(false);
        save = saveObject->AddComponent<SaveManager>();
        save->itemManager = items;
        saveObject->SetActive(true);
        world.Step();
    }

    // Saves the items, quits and starts again on the same data folder.
    void Restart() {
        // Must come before the relaunch, as changes made through SetItem live in memory until
        // saved. References and manager pointers taken before this call are dead after it.
        save->SaveData(save->SAVEALL);
        world.Relaunch();
        Launch();
    }

    // The account-wide card value of a stat (WeaponAdd0, WeaponAdd1) becomes `value`.
    void SetGlobal(UnitStatsType stat, float value) {
        // The first call for a stat adds a card row to the table and an entry to the list; later
        // calls only change the entry's level. The level is the value cut to a whole number, so
        // 100 becomes level 100 but 0.5 would become 0.
        const std::string name = "Global" + engine::EnumToString(stat);
        if (!cards.Find(name)) {
            CardData& row = AddCard(name, "GeneralStats", "");
            row.valueway = "GlobalStats";
            row.valuestring = engine::EnumToString(stat);
            // One point per level, which makes the card's level equal to the stat's value.
            row.perlevel1 = 1;
            // The table gets one row per stat, with row i holding stat i, so that a lookup by
            // position and one by type agree.
            stats.dataArray.resize(kUnitStatsTypeCount);
            for (int i = 0; i < kUnitStatsTypeCount; ++i) {
                stats.dataArray[static_cast<size_t>(i)].unitstatstype = static_cast<UnitStatsType>(i);
            }
            globalCards.push_back(CardInfo{name, "GeneralStats", 0, 0, 1});
        }
        for (CardInfo& card : globalCards) {
            if (card.cardName == name) card.cardLv = static_cast<int>(value);
        }
        // Replaces the card manager's current item cards, so a later UpdateCurItemCard in a run
        // mode would take the global stats away again.
        cardManager->SetCurCardDataItem(globalCards);
    }

    // Gives a reference into the catalogue, not a copy, so it shows what is really stored; GetItem
    // results are separate until SetItem.
    const ZrItem& Stored(const std::string& key) const { return items->dicItem->at(key); }

    // Joins name and level, as in "Lucky@6", so two card lists can be compared in one step. Other
    // card fields are not compared.
    static std::vector<std::string> Names(const std::vector<CardInfo>& cards) {
        std::vector<std::string> names;
        for (const CardInfo& c : cards) names.push_back(c.cardName + "@" + std::to_string(c.cardLv));
        return names;
    }
};

}  // namespace

TEST_F(ItemManagerTest, ANewPlayersCatalogueIsBuiltOnLoadAndSavedWithItsDrawnOptionsAndCards) {
    ASSERT_TRUE(items->dicItem);
    std::vector<std::string> keys;
    for (const auto& [key, item] : *items->dicItem) keys.push_back(key);
    // The keys follow the row positions, and even the armour that cannot drop has its entry.
    EXPECT_EQ(keys, (std::vector<std::string>{"ITEM0", "ITEM1", "ITEM2", "ITEM3", "ITEM4"}));
    // Float weights {2, 1.5, 0, 1}: two Normal, two Rare, one Legendary entry; the fifth is not read.
    EXPECT_EQ(items->itemGradeTable, (std::vector<ItemGrade>{ItemGrade::Normal, ItemGrade::Normal, ItemGrade::Rare,
                                                             ItemGrade::Rare, ItemGrade::Legendary}));

    const ZrItem& fine = Stored("ITEM1");
    EXPECT_EQ(fine.name, "Fine Sword");
    EXPECT_EQ(fine.itemGrade, ItemGrade::Rare);
    EXPECT_EQ(fine.itemImg, engine::Sprite::Get("Item/ITEM1"));
    EXPECT_EQ(Stored("ITEM3").itemImg, nullptr);  // past the picture list
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "2 pictures for 5 item rows"));
    EXPECT_EQ(fine.lv, 0);
    EXPECT_EQ(fine.grade, 0);
    EXPECT_FLOAT_EQ(fine.stateBase.STR, 10);
    // Options by the row's kind (the ring's own row), factors from the list.
    EXPECT_EQ(fine.optList, (std::vector<std::string>{"DamageAdd", "DamageAdd"}));
    EXPECT_EQ(Stored("ITEM3").optList, (std::vector<std::string>(3, "Dodge")));
    // An armour's kind has no option row: the first row serves.
    EXPECT_EQ(Stored("ITEM4").optList, (std::vector<std::string>{"DamageAdd"}));
    for (const auto& [key, item] : *items->dicItem) {
        ASSERT_EQ(item.optRandomList.size(), item.optList.size()) << key;
        // Exact float comparison works here because each factor is an unchanged copy of a list
        // entry, with no arithmetic on it.
        for (float f : item.optRandomList) {
            EXPECT_NE(std::find(items->randomStatsValue.begin(), items->randomStatsValue.end(), f),
                      items->randomStatsValue.end());
        }
    }
    // Never owned, yet each carries cardCount - 1 cards (at most maxCardMax), drawn from
    // its card types at level rarity + 3 ("ItemCardType*") or 1.
    EXPECT_TRUE(Stored("ITEM0").cardOpt.empty());
    ASSERT_EQ(fine.cardOpt.size(), 1u);
    EXPECT_EQ(fine.cardOpt[0].cardType, "ItemCard");
    EXPECT_TRUE(fine.cardOpt[0].cardName == "Sharp1" || fine.cardOpt[0].cardName == "Sharp2");
    // Rare counts as 1, so 1 + 3 = 4; the Legendary sword further down counts as 3 and gets 6.
    EXPECT_EQ(fine.cardOpt[0].cardLv, 4);
    EXPECT_EQ(Stored("ITEM2").cardOpt.size(), 1u);
    EXPECT_EQ(Stored("ITEM2").cardOpt[0].cardLv, 6);

    // The fresh catalogue became the saved list (its cards follow at the next save).
    ASSERT_EQ(save->itemSaveDB.size(), 5u);
    EXPECT_EQ(save->itemSaveDB[1].itemKey, "ITEM1");
    EXPECT_EQ(save->itemSaveDB[1].statsList, fine.optList);
    EXPECT_EQ(save->itemSaveDB[1].statsRandomList, fine.optRandomList);
    // The picture warning is already in the log, so this also shows that warnings do not count as
    // failures.
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(ItemManagerTest, ARestartKeepsTheSavedOptionsAndCardsAndFillsWhatASaveLacks) {
    // Holds copies of the values, since the catalogue they come from is gone after the restart.
    std::map<std::string, std::pair<std::vector<float>, std::vector<std::string>>> first;
    for (const auto& [key, item] : *items->dicItem) first[key] = {item.optRandomList, Names(item.cardOpt)};
    items->AddItem("ITEM3", 1);
    // An older save: the ring kept one option and no factors, the sword lost its cards.
    ZrItem ring = items->GetItem("ITEM3");
    // The ring's row asks for three options, so the load has to add two options and three factors
    // to this record.
    ring.optList = {"CriticalPer"};
    ring.optRandomList = {};
    items->SetItem(ring);
    ZrItem fine = items->GetItem("ITEM1");
    fine.cardOpt = {};
    items->SetItem(fine);
    Restart();

    for (const auto& [key, item] : *items->dicItem) {
        // These two were altered before saving and are checked on their own below.
        if (key == "ITEM1" || key == "ITEM3") continue;
        EXPECT_EQ(item.optRandomList, first[key].first) << key;
        EXPECT_EQ(Names(item.cardOpt), first[key].second) << key;
    }
    const ZrItem& loaded = Stored("ITEM3");
    EXPECT_EQ(loaded.lv, 1);
    EXPECT_EQ(loaded.count, 1);
    // The saved option keeps its place at the front and only the two missing ones are drawn, from
    // the ring's option row.
    EXPECT_EQ(loaded.optList, (std::vector<std::string>{"CriticalPer", "Dodge", "Dodge"}));
    EXPECT_EQ(loaded.optRandomList.size(), 3u);
    EXPECT_EQ(loaded.cardOpt.size(), 2u);  // one star: min(1 + 2 - 1, 2)
    // Never owned, so it has no stars and gets min(0 + 2 - 1, 3) = 1 card.
    EXPECT_EQ(Stored("ITEM1").cardOpt.size(), 1u);  // drawn again
}

TEST_F(ItemManagerTest, AddItemGivesTheFirstStarAndCardsOnceAndCopiesEveryTime) {
    ASSERT_TRUE(items->AddItem("ITEM1", 3));
    const ZrItem& fine = Stored("ITEM1");
    EXPECT_EQ(fine.lv, 1);
    EXPECT_EQ(fine.grade, 1);
    EXPECT_EQ(fine.count, 3);
    // One star: min(1 + 2 - 1, 3) cards, the new one at rarity + 2 × stars + 3.
    ASSERT_EQ(fine.cardOpt.size(), 2u);
    // The second card uses the second type, which has this one row, so the name is certain. The
    // first card was drawn at load and stays.
    EXPECT_EQ(fine.cardOpt[1].cardName, "Lucky");
    EXPECT_EQ(fine.cardOpt[1].cardType, "ItemCard");
    EXPECT_EQ(fine.cardOpt[1].cardLv, 1 + 2 + 3);
    const std::vector<std::string> cardsBefore = Names(fine.cardOpt);

    ZrItem levelled = items->GetItem("ITEM1");
    // Raised away from the start level, so that a second grant setting it back to 1 would be
    // noticed.
    levelled.lv = 4;
    items->SetItem(levelled);
    ASSERT_TRUE(items->AddItem("ITEM1", 3));
    EXPECT_EQ(Stored("ITEM1").lv, 4);
    EXPECT_EQ(Stored("ITEM1").grade, 1);
    EXPECT_EQ(Stored("ITEM1").count, 6);
    EXPECT_EQ(Names(Stored("ITEM1").cardOpt), cardsBefore);

    EXPECT_FALSE(items->AddItem("ITEM17", 3));
    // An unknown key is refused without leaving an empty record behind.
    EXPECT_FALSE(items->dicItem->contains("ITEM17"));

    // The debug grant: one copy of every item that can drop.
    items->AddRandomItemAll();
    // 3 + 3 from the two grants and one more here; the armour stays at 0 because of its weight.
    EXPECT_EQ(Stored("ITEM1").count, 7);
    EXPECT_EQ(Stored("ITEM0").count, 1);
    EXPECT_EQ(Stored("ITEM4").count, 0);
}

TEST_F(ItemManagerTest, SlotDropsGrantANeverOwnedItemOfTheDrawnRarity) {
    struct Case {
        ItemGrade forced;
        float weaponAdd1;
        const char* key;
    };
    // A forced rarity steps up on the WeaponAdd1 chance, never past Legendary.
    for (const Case& c : std::vector<Case>{{ItemGrade::Legendary, 0, "ITEM2"},
                                           {ItemGrade::Myth, 0, "ITEM2"},
                                           {ItemGrade::Epic, 100, "ITEM2"},
                                           {ItemGrade::Normal, 100, "ITEM1"},
                                           {ItemGrade::Rare, 0, "ITEM1"}}) {
        // With the chance at 100 the step is certain: Epic becomes Legendary and Normal becomes
        // Rare. With it at 0 the rarity stays as forced, except that Myth is brought down to
        // Legendary.
        SetGlobal(UnitStatsType::WeaponAdd1, c.weaponAdd1);
        ZrItem fresh = items->GetItem(c.key);
        // Puts the item back to never owned, because an earlier case may have granted it and this
        // form skips owned items.
        fresh.lv = fresh.grade = fresh.count = 0;
        items->SetItem(fresh);
        EXPECT_EQ(items->AddRandomItem(ItemSlotType::Weapon, true, c.forced), c.key) << engine::EnumToString(c.forced);
        EXPECT_EQ(Stored(c.key).lv, 1);
        EXPECT_EQ(Stored(c.key).grade, 1);
        EXPECT_EQ(Stored(c.key).count, 1);
    }
    // Every Legendary weapon owned: nothing is granted and nothing changes.
    SetGlobal(UnitStatsType::WeaponAdd1, 0);
    // Unlike the drops that take a list of slots, this form does not fall back to an owned item;
    // it answers an empty key.
    EXPECT_EQ(items->AddRandomItem(ItemSlotType::Weapon, true, ItemGrade::Myth), "");
    EXPECT_EQ(Stored("ITEM2").count, 1);

    // Unforced, the rarity comes from the table InitItem built; a start level gains one on
    // the WeaponAdd0 chance.
    SetGlobal(UnitStatsType::WeaponAdd0, 100);
    items->itemGradeTable = {ItemGrade::Normal};
    // The flag is false, so the Legendary passed along is ignored and the one-entry table decides.
    // The start level 1 then becomes 2 through the certain WeaponAdd0 step.
    EXPECT_EQ(items->AddRandomItem(ItemSlotType::Weapon, false, ItemGrade::Legendary), "ITEM0");
    EXPECT_EQ(Stored("ITEM0").lv, 2);
    // The armour's row weighs 0: it never drops.
    EXPECT_EQ(items->AddRandomItem(ItemSlotType::Armor, false, ItemGrade::Normal), "");
}

TEST_F(ItemManagerTest, ListDropsDrawTheRarityFromTheStageModeAndFallBackToOwnedItems) {
    // itemperlist {1, 0, 0, 2}: one Normal, two Legendary entries; with WeaponAdd1 at 100
    // the Normal one steps up to Rare.
    SetGlobal(UnitStatsType::WeaponAdd1, 100);
    // The returned key is left unchecked: the draw may land on Legendary, and there is no
    // Legendary ring. Only the table it builds is certain.
    items->GetRandomItem({ItemSlotType::Ring}, false, ItemGrade::Normal, 0);
    EXPECT_EQ(items->itemGradeTable,
              (std::vector<ItemGrade>{ItemGrade::Rare, ItemGrade::Legendary, ItemGrade::Legendary}));
    SetGlobal(UnitStatsType::WeaponAdd1, 0);

    // Never-owned first; once all are owned, an owned one gains a level and a copy, no cards.
    modes.dataArray[0].itemperlist = {0, 5, 0, 0};
    const std::vector<ItemSlotType> both{ItemSlotType::Ring, ItemSlotType::Weapon};
    // A set, because either may come first; a repeated key would shrink it to one entry and fail
    // the comparison.
    const std::set<std::string> drawn{items->AddRandomItem(both, false, ItemGrade::Normal, 2),
                                      items->AddRandomItem(both, false, ItemGrade::Normal, 2)};
    EXPECT_EQ(drawn, (std::set<std::string>{"ITEM1", "ITEM3"}));
    for (const char* key : {"ITEM1", "ITEM3"}) {
        EXPECT_EQ(Stored(key).lv, 3) << key;  // forceLv + start level
        EXPECT_EQ(Stored(key).grade, 1) << key;
    }
    const std::vector<std::string> ringCards = Names(Stored("ITEM3").cardOpt);
    const std::string again = items->AddRandomItem({ItemSlotType::Ring}, false, ItemGrade::Normal, 2);
    EXPECT_EQ(again, "ITEM3");
    // One above the 3 it had: the passed level 2 counts only for a first grant.
    EXPECT_EQ(Stored("ITEM3").lv, 4);
    EXPECT_EQ(Stored("ITEM3").count, 2);
    EXPECT_EQ(Stored("ITEM3").grade, 1);
    EXPECT_EQ(Names(Stored("ITEM3").cardOpt), ringCards);

    // GetRandomItem draws alike and grants nothing.
    EXPECT_EQ(items->GetRandomItem({ItemSlotType::Weapon}, true, ItemGrade::Legendary, 0), "ITEM2");
    EXPECT_EQ(Stored("ITEM2").count, 0);
    // GetRandomItemKey: owned or not, by slot and rarity.
    EXPECT_EQ(items->GetRandomItemKey(ItemSlotType::Ring, ItemGrade::Rare), "ITEM3");
    // The armour matches the slot and rarity, but its weight of 0 shuts it out of this draw as
    // well.
    EXPECT_EQ(items->GetRandomItemKey(ItemSlotType::Armor, ItemGrade::Normal), "");
}

TEST_F(ItemManagerTest, DropsOnBrokenTablesGrantNothingAndSayWhy) {
    struct Case {
        const char* what;
        // A callable, so the breakage happens inside the loop, after the defaults have been
        // restored.
        std::function<void()> breakIt;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"stage mode past the table", [&] { save->userDataPlayer.curSelectMode = 1; }, "is not in the stage-mode table"},
        {"no stage manager", [&] { stages->singleMode = nullptr; }, "is not in the stage-mode table"},
        {"short itemperlist", [&] { modes.dataArray[0].itemperlist = {0, 0}; }, "the missing ones count 0"},
        {"all-zero itemperlist", [&] { modes.dataArray[0].itemperlist = {0, 0, 0, 0}; }, "rarity table is empty"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the message found below belongs to this case and not to
        // one before it.
        world.log().Clear();
        // This and the next two assignments undo the previous case, so each one runs with a single
        // thing broken.
        modes.dataArray[0].itemperlist = {1, 0, 0, 2};
        stages->singleMode = &modes;
        save->userDataPlayer.curSelectMode = 0;
        c.breakIt();
        EXPECT_EQ(items->AddRandomItem({ItemSlotType::Weapon}, false, ItemGrade::Normal, 0), "") << c.what;
        EXPECT_TRUE(world.log().Contains(engine::LogType::Error, c.logged)) << c.what;
    }
    // No item of the drawn rarity and slot types can drop (the armour weighs 0).
    world.log().Clear();
    // The rarity is forced, as the last case left the stage weights at 0.
    EXPECT_EQ(items->AddRandomItem({ItemSlotType::Armor}, true, ItemGrade::Normal, 0), "");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "the drop grants nothing"));
    for (const auto& [key, item] : *items->dicItem) EXPECT_EQ(item.count, 0) << key;

    // The slot form with an empty rarity table.
    items->itemGradeTable.clear();
    EXPECT_EQ(items->AddRandomItem(ItemSlotType::Weapon, false, ItemGrade::Normal), "");
    // Start-level weights all 0: level 1, no WeaponAdd0 step.
    SetGlobal(UnitStatsType::WeaponAdd0, 100);
    // Neither a weight of 0 nor a negative one adds a start level, so nothing can be drawn. The
    // item is still granted at level 1, even with the WeaponAdd0 chance at 100.
    general.dataArray[0].value_int_list = {0, -2};
    world.log().Clear();
    EXPECT_EQ(items->AddRandomItem(ItemSlotType::Weapon, true, ItemGrade::Normal), "ITEM0");
    EXPECT_EQ(Stored("ITEM0").lv, 1);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "starts at level 1"));
}

TEST_F(ItemManagerTest, EmptyOptionAndCardPoolsStopTheirDrawWithALogLine) {
    // Card type "Other" has one row; an item naming a type without rows, or too few types,
    // stops at the card before.
    ZrItem item = items->GetItem("ITEM1");
    item.cardOpt.clear();
    item.grade = 3;  // wants min(3 + 2 - 1, 3) = 3 cards
    // The first type gives "Lucky" at 1 + 2 × 3 + 3 = 10. The second has no rows and ends the
    // draw, so the third is never tried although it has some.
    item.itemData.cardtypelist = {"ItemCardType2", "Missing", "ItemCardType1"};
    cardManager->AddRandomCardItem(item);
    EXPECT_EQ(Names(item.cardOpt), (std::vector<std::string>{"Lucky@10"}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "'Missing'"));
    // The item keeps "Lucky" and goes on with its second card: "Odd" at level 1, as "Other" is not
    // an item card type by name. The third card finds no type left.
    item.itemData.cardtypelist = {"ItemCardType2", "Other"};
    cardManager->AddRandomCardItem(item);
    EXPECT_EQ(Names(item.cardOpt), (std::vector<std::string>{"Lucky@10", "Odd@1"}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "names 2 item card types for 3 cards"));

    options.dataArray.clear();
    world.log().Clear();
    items->ResetStats(item);
    EXPECT_TRUE(item.optList.empty());
    // The factors do not need the option table, so both are still drawn for the row's statscount
    // of 2.
    EXPECT_EQ(item.optRandomList.size(), 2u);
    EXPECT_EQ(items->GetRandomOpt(WeaponType::Sword), "");
    // One line from ResetStats, although two options were wanted, and one from the direct
    // GetRandomOpt call.
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 2);
}

TEST_F(ItemManagerTest, ReadsOfAnEmptyOrUnknownKeyAnswerTheirDefaults) {
    items->AddItem("ITEM2", 1);
    // Two entries for five rarities: enough for the defaults at index 0, too short for the
    // Legendary item read later.
    items->gradeImgList = {engine::Sprite::Get("Item/Grade0"), engine::Sprite::Get("Item/Grade1")};
    items->gradeBackImageList = items->gradeImgList;
    items->gradeColorList = {engine::Color::white(), engine::Color::red()};
    items->defaultBgImg = engine::Sprite::Get("Item/DefaultBack");
    items->emptyImg = engine::Sprite::Get("Item/Empty");

    for (const std::string key : {"", "ITEM99"}) {
        EXPECT_EQ(items->GetItemName(key), "") << key;
        // A missing item reads as level 1, while a known item that was never owned is stored at
        // level 0.
        EXPECT_EQ(items->GetItemLv(key), 1) << key;
        EXPECT_EQ(items->GetItemGrade(key), 0) << key;
        EXPECT_EQ(items->GetItemStar(key), 0) << key;
        EXPECT_EQ(items->GetItemCard(key), nullptr) << key;
        EXPECT_FALSE(items->IsEquiped(key)) << key;
        EXPECT_EQ(items->GetItemImg(key), items->emptyImg) << key;
        EXPECT_EQ(items->GetItemGradeImg(key), items->gradeImgList[0]) << key;
        EXPECT_EQ(items->GetItemGradeColor(key), engine::Color::white()) << key;
    }
    // The one read that tells the two keys apart: an empty slot shows the default back, an unknown
    // key the back of the lowest rarity.
    EXPECT_EQ(items->GetItemGradeBackImg(""), items->defaultBgImg);
    EXPECT_EQ(items->GetItemGradeBackImg("ITEM99"), items->gradeBackImageList[0]);
    EXPECT_EQ(world.log().Failures(), 0);

    EXPECT_EQ(items->GetItemName("ITEM2"), "Great Sword");
    EXPECT_EQ(items->GetItemStar("ITEM2"), 1);
    // The address of the stored list itself, so no copy is made and changes to the item show
    // through it.
    EXPECT_EQ(items->GetItemCard("ITEM2"), &Stored("ITEM2").cardOpt);
    // A Legendary item past the two-entry lists: none, logged.
    EXPECT_EQ(items->GetItemGradeImg("ITEM2"), nullptr);
    EXPECT_EQ(items->GetItemGradeColor("ITEM2"), engine::Color());
    // One failure for the picture and one for the colour; the reads with an empty or unknown key
    // had added none.
    EXPECT_EQ(world.log().Failures(), 2);

    // GetItem of a key the catalogue lacks: an empty record, logged.
    const ZrItem none = items->GetItem("ITEM99");
    EXPECT_EQ(none.itemKey, "");
    EXPECT_EQ(none.lv, 0);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "'ITEM99' is not in the item catalogue"));
    // Stored back, that stand-in would be saved as an item without a key.
    const size_t held = items->dicItem->size();
    items->SetItem(none);
    EXPECT_EQ(items->dicItem->size(), held);
    // Saving rebuilds the list from the catalogue, so an entry without a key there would have
    // shown up in the loop below.
    ASSERT_TRUE(items->SaveItemDB());
    for (const ItemSaveStruct& s : save->itemSaveDB) EXPECT_NE(s.itemKey, "");
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "without a key is not stored"));
}

TEST_F(ItemManagerTest, TheEquippedListAnswersByItsLastItemOfASlotAndSkipsUnknownKeys) {
    // A reference to the save manager's own list, so assigning to it equips items at once.
    auto& equipped = save->equippedInfo.equipedItemList;
    EXPECT_EQ(items->GetCurItemSlot(ItemSlotType::Weapon), "");
    // An empty slot answers -1, unlike GetItemLv, which answers 1 for an empty key.
    EXPECT_EQ(items->GetCurWeaponLv(ItemSlotType::Weapon), -1);
    EXPECT_EQ(items->GetCurWeapon(ItemSlotType::Weapon).itemKey, "");
    EXPECT_EQ(items->GetCurWeaponSprite(ItemSlotType::Weapon), nullptr);
    EXPECT_EQ(items->GetCurWeaponUpgradeCost(ItemSlotType::Weapon), BigInteger(-1));
    EXPECT_EQ(items->GetCurWeaponUpgradeType(ItemSlotType::Weapon), UnitStatsType::Dummy255);

    ZrItem fine = items->GetItem("ITEM1");
    fine.lv = 4;
    fine.upgradeType = "HPMul";
    items->SetItem(fine);
    // Holds two weapons around an unknown key: the later one, "ITEM1", has to win, and "ITEM77"
    // must not end the search.
    equipped = {"ITEM0", "ITEM77", "ITEM1", "ITEM3"};
    EXPECT_EQ(items->GetCurItemSlot(ItemSlotType::Weapon), "ITEM1");
    EXPECT_EQ(items->GetCurItemSlot(ItemSlotType::Ring), "ITEM3");
    EXPECT_EQ(items->GetCurItemSlot(ItemSlotType::Armor), "");
    EXPECT_EQ(items->GetCurWeaponLv(ItemSlotType::Weapon), 4);
    EXPECT_EQ(items->GetCurWeapon(ItemSlotType::Weapon).name, "Fine Sword");
    EXPECT_EQ(items->GetCurWeaponSprite(ItemSlotType::Weapon), engine::Sprite::Get("Item/ITEM1"));
    // ⌊1.5 × 4⌋ + Rare (1) × 50 + 100.
    EXPECT_EQ(items->GetCurWeaponUpgradeCost(ItemSlotType::Weapon), BigInteger(156));
    EXPECT_EQ(items->GetCurWeaponUpgradeType(ItemSlotType::Weapon), UnitStatsType::HPMul);
    // The ring still has the type from its table row; only the sword's record was changed.
    EXPECT_EQ(items->GetCurWeaponUpgradeType(ItemSlotType::Ring), UnitStatsType::DamageMul);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "'ITEM77'"));
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(ItemManagerTest, TheLevelUpCostFollowsLevelAndRarity) {
    struct Case {
        int lv;
        ItemGrade grade;
        std::vector<int> steps;
        int cost;
    };
    // Level 4 Epic: ⌊1.5 × 4⌋ + 2 × 50 + 100 = 206. Level 3 Normal: ⌊4.5⌋ + 0 × 50 + 100 = 104.
    // With one step listed the cost is 0 and an error is logged.
    for (const Case& c : std::vector<Case>{{4, ItemGrade::Epic, {100, 50}, 206},
                                           {3, ItemGrade::Normal, {100, 50}, 104},
                                           {4, ItemGrade::Epic, {100}, 0}}) {
        general.dataArray[2].value_int_list = c.steps;
        ZrItem item = items->GetItem("ITEM0");
        item.lv = c.lv;
        // Set on the record while the table row stays Normal, so the cost has to follow the stored
        // item's rarity.
        item.itemGrade = c.grade;
        items->SetItem(item);
        EXPECT_EQ(items->GetLevelUpCost("ITEM0"), BigInteger(c.cost)) << c.lv;
    }
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "\"ItemLevelUpCost\" lists 1"));
}

TEST_F(ItemManagerTest, TheRunsItemCardsAreTheEquippedItemsCardsAndUniqueOptions) {
    using Mode = ZrGameManager::GAME_MODE;
    items->AddItem("ITEM1", 1);  // two cards at one star
    ZrItem fine = items->GetItem("ITEM1");
    fine.cardOpt.push_back(CardInfo{"Extra", "ItemCard", 1, 0, 0});  // past its count: not handed over
    fine.uniqueType = "CriticalPer";
    // The value becomes the card's level with its fraction dropped, so 3.9 gives "CriticalPer@3"
    // and not 4.
    fine.uniqueValue = 3.9f;
    items->SetItem(fine);
    // "ITEM0" is known but adds nothing: it has no cards at no stars, and its unique option is
    // "None".
    save->equippedInfo.equipedItemList = {"ITEM1", "ITEM99", "ITEM0"};

    std::vector<CardInfo> before{CardInfo{"Kept", "ItemCard", 1, 0, 0}};
    cardManager->SetCurCardDataItem(before);
    game->curGameMode = Mode::GAME_STATE_DUNGEON;
    items->UpdateCurItemCard();
    // In dungeon mode the update leaves the card manager's current list alone.
    EXPECT_EQ(cardManager->cardListItem, &before);

    for (Mode mode : {Mode::GAME_STATE_SINGLE, Mode::GAME_STATE_BOSS, Mode::GAME_STATE_RAID}) {
        game->curGameMode = mode;
        items->UpdateCurItemCard();
        ASSERT_EQ(cardManager->cardListItem, &items->curItemCardList);
        std::vector<std::string> handed = Names(items->curItemCardList);
        const std::vector<std::string> own = Names(Stored("ITEM1").cardOpt);
        // The same three entries in each mode, so the list is built afresh on every call and does
        // not grow.
        EXPECT_EQ(handed, (std::vector<std::string>{own[0], own[1], "CriticalPer@3"}));
        EXPECT_EQ(items->curItemCardList[2].cardType, "GeneralStats");
    }
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "'ITEM99'"));

    save->equippedInfo.equipedItemList.clear();
    // Still in raid mode from the loop. With nothing equipped the list is emptied but still handed
    // over, so cards of removed items do not linger.
    items->UpdateCurItemCard();
    EXPECT_TRUE(items->curItemCardList.empty());
    EXPECT_EQ(cardManager->cardListItem, &items->curItemCardList);
}
