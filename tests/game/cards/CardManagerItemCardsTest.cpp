/*
 * Checks how AddRandomCardItem fills an item's card options: how many the grade allows, which pool
 * each position draws from and at which level. SetUp makes a pool of three rows and a pool of one,
 * and the item's cardtypelist ties positions to them. The first test item is passed in again as
 * its grade rises, so each call starts from the options already there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/roster/ZrItem.h"
#include "tests/game/cards/CardFixture.h"

namespace {

class CardManagerItemCards : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        for (const char* name : {"Sharp1", "Sharp2", "Sharp3"}) {
            CardData& row = AddCard(name);
            row.cardgroup = "ItemCard";
            row.cardgroup2 = "ItemCardType1";
        }
        // The sole row of its pool, so the draw for position 0 is predictable.
        CardData& odd = AddCard("Odd");
        odd.cardgroup = "ItemUnique";
        odd.cardgroup2 = "Other";
    }

    static ZrItem Item(ItemGrade rarity, int grade, int cardCount, int maxCardMax) {
        ZrItem item;
        item.itemKey = "ITEM5";
        item.itemGrade = rarity;
        item.grade = grade;
        item.cardCount = cardCount;
        item.maxCardMax = maxCardMax;
        // The fourth entry lies beyond the cap of 3 used here, so no option is drawn for it.
        item.itemData.cardtypelist = {"Other", "ItemCardType1", "ItemCardType1", "Other"};
        return item;
    }
};

}  // namespace

TEST_F(CardManagerItemCards, ItemCardsGrowWithTheStarsUpToTheCapAndKeepTheCardsThere) {
    ZrItem item = Item(ItemGrade::Epic, 1, 2, 3);
    manager->AddRandomCardItem(item);
    ASSERT_EQ(item.cardOpt.size(), 2u);  // min(1 + 2 - 1, 3)
    EXPECT_EQ(item.cardOpt[0].cardName, "Odd");
    EXPECT_EQ(item.cardOpt[0].cardType, "ItemUnique");
    EXPECT_EQ(item.cardOpt[0].cardLv, 1);  // not an "ItemCardType*" card
    EXPECT_EQ(item.cardOpt[1].cardType, "ItemCard");
    EXPECT_EQ(item.cardOpt[1].cardLv, 2 + 2 * 1 + 3);
    const std::string second = item.cardOpt[1].cardName;

    // A grade-up adds the card of the next position only, at the new level.
    item.grade = 2;
    manager->AddRandomCardItem(item);
    ASSERT_EQ(item.cardOpt.size(), 3u);
    EXPECT_EQ(item.cardOpt[1].cardName, second);
    EXPECT_EQ(item.cardOpt[1].cardLv, 7);
    // The new option gets 2 + 4 + 3 = 9, while the one drawn at grade 1 stays at 7.
    EXPECT_EQ(item.cardOpt[2].cardLv, 2 + 2 * 2 + 3);

    // At the cap nothing changes, and a draw never takes a row of another pool.
    item.grade = 5;
    manager->AddRandomCardItem(item);
    EXPECT_EQ(item.cardOpt.size(), 3u);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // Grade 2 with two cards gives min(2 + 2 - 1, 3) = 3 options, so positions 1 and 2 both
        // exist.
        ZrItem fresh = Item(ItemGrade::Normal, 2, 2, 3);
        manager->AddRandomCardItem(fresh);
        seen.insert(fresh.cardOpt[1].cardName);
        seen.insert(fresh.cardOpt[2].cardName);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Sharp1", "Sharp2", "Sharp3"}));
    EXPECT_EQ(world.log().Failures(), 0);
}
