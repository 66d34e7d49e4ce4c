// Cross checks of the shipped item tables: every draw the item drops and item cards make
// finds something to draw.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/EnumTable.h"
#include "game/foundation/data/GameData.h"

TEST(ShippedItemData, EveryDropAndItemCardDrawHasSomethingToDraw) {
    GameData::EnsureLoaded();
    const GameData& data = GameData::Get();

    // The drops reach every rarity up to Legendary in the three worn slot types.
    for (ItemSlotType slot : {ItemSlotType::Weapon, ItemSlotType::Armor, ItemSlotType::Ring}) {
        for (int g = 0; g <= static_cast<int>(ItemGrade::Legendary); ++g) {
            bool found = false;
            for (const ItemData& row : data.item.dataArray) {
                found = found || (row.itemslottype == slot && static_cast<int>(row.itemgrade) == g && row.weight > 0);
            }
            EXPECT_TRUE(found) << engine::EnumToString(slot) << " of rarity " << g;
        }
    }
    std::set<WeaponType> kinds;
    for (const ItemOptData& row : data.itemOpt.dataArray) kinds.insert(row.weapontype);
    for (const ItemData& row : data.item.dataArray) {
        EXPECT_TRUE(kinds.contains(row.weapontype)) << row.name << ": no option row of its kind";
        // Every card position an item can reach names a pool with rows.
        ASSERT_GE(row.cardtypelist.size(), static_cast<size_t>(row.maxcardcount)) << row.name;
        for (int p = 0; p < row.maxcardcount; ++p) {
            const std::string& type = row.cardtypelist[static_cast<size_t>(p)];
            bool pooled = false;
            for (const CardData& card : data.card.dataArray) pooled = pooled || card.cardgroup2 == type;
            EXPECT_TRUE(pooled) << row.name << ": no card of type " << type;
        }
    }
    for (const SingleModeData& mode : data.singleMode.dataArray) {
        EXPECT_GE(mode.itemperlist.size(), 4u) << mode.stagemode;
    }
}
