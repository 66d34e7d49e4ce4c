/*
 * Starts the game as a new guest on the shipped tables, checks what the item manager holds in the
 * lobby, then quits, relaunches on the same folder and checks that the items come back unchanged.
 * The start helper leads from the intro scene into the lobby and has to come first in both tests,
 * because they read the singletons that the lobby brings up. Saved items are compared as copies of
 * the save list, which the item manager refills just before each read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/io/Application.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemManager.h"
#include "game/run/StageManager.h"
#include "game/scenes/HeadlessGuest.h"
#include "tests/game/scenes/TitleSceneFixture.h"

namespace {

// A new player's guest start on the shipped tables, and a restart on the same folder.
class LobbyItems : public TitleScene {
protected:
    void StartGame() {
        engine::SceneManager::LoadScene("Intro");
        ASSERT_TRUE(HeadlessGuest::EnterLobby(world.frameTime()));
        ASSERT_NE(SaveManager::instance, nullptr);
    }

    // The quit is checked one frame after it is asked for, and only then is the world relaunched.
    // The scenes are registered again before StartGame, which loads one by name. The tests carry
    // plain copies of the saved items across this call, not pointers into the old session.
    void QuitAndRestart() {
        engine::Application::Quit();
        world.Step();
        ASSERT_TRUE(engine::Loop::HasQuit());
        world.Relaunch();
        GameScenes::Register();
        StartGame();
    }

    // The saved items as a save would write them now.
    static std::vector<ItemSaveStruct> SavedItems() {
        // SaveItemDB refills itemSaveDB from the manager's current items, so it has to run before
        // the list is read.
        EXPECT_TRUE(ItemManager::instance->SaveItemDB());
        return SaveManager::instance->itemSaveDB;
    }

    // Writes a card as name@level, so a card named A at level 2 becomes "A@2". Comparing two such
    // lists covers names, levels and order at once.
    static std::vector<std::string> Cards(const ItemSaveStruct& s) {
        std::vector<std::string> names;
        for (const CardInfo& c : s.cardList) names.push_back(c.cardName + "@" + std::to_string(c.cardLv));
        return names;
    }
};

}  // namespace

TEST_F(LobbyItems, TheLobbysItemManagerWakesFirstWithAPictureForEveryRowRarityAndSlot) {
    StartGame();
    const GameData& data = GameData::Get();
    ItemManager* items = ItemManager::instance.get();
    ASSERT_NE(items, nullptr);
    EXPECT_NE(items->gameObject(), nullptr);  // the scene's own, not the table hub's stand-in
    EXPECT_EQ(SaveManager::instance->itemManager.get(), items);
    EXPECT_EQ(items->itemImg.size(), data.item.dataArray.size());
    EXPECT_EQ(items->gradeImgList.size(), 5u);
    EXPECT_EQ(items->gradeBackImageList.size(), 5u);
    EXPECT_EQ(items->gradeColorList.size(), 9u) << "the item grades, then the hero rewards' grade colours";
    EXPECT_EQ(items->itemTypeList.size(), 4u);
    EXPECT_TRUE(items->gradeStar.valid());
    EXPECT_NE(items->emptyImg, nullptr);
    EXPECT_NE(items->defaultBgImg, nullptr);
    ASSERT_NE(StageManager::instance, nullptr);
    // Compares addresses: the stage manager must point at the loaded table itself, not at a copy.
    EXPECT_EQ(StageManager::instance->singleMode, &data.singleMode);
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(LobbyItems, ANewPlayerHoldsEveryItemRowWithItsOptionsAndCardsAndARestartKeepsThem) {
    StartGame();
    const GameData& data = GameData::Get();
    const std::vector<ItemSaveStruct> first = SavedItems();
    ASSERT_EQ(first.size(), data.item.dataArray.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const ItemData& row = data.item.dataArray[i];
        const ItemSaveStruct& s = first[i];
        // The save list has to keep the table's row order, so entry 3 is ITEM3.
        EXPECT_EQ(s.itemKey, "ITEM" + std::to_string(i));
        EXPECT_EQ(s.lv, 0) << s.itemKey;
        EXPECT_EQ(s.statsList.size(), static_cast<size_t>(row.statscount)) << s.itemKey;
        EXPECT_EQ(s.statsRandomList.size(), static_cast<size_t>(row.statscount)) << s.itemKey;
        // The smaller of cardcount - 1 and maxcardcount: 3 and 5 give 2 cards, 6 and 4 give 4. It
        // is an ASSERT because the loop below uses the card's position to index the row's
        // cardtypelist.
        ASSERT_EQ(s.cardList.size(), static_cast<size_t>(std::min(row.cardcount - 1, row.maxcardcount))) << s.itemKey;
        for (size_t p = 0; p < s.cardList.size(); ++p) {
            const CardData* card = data.card.Find(s.cardList[p].cardName);
            ASSERT_NE(card, nullptr) << s.itemKey;
            EXPECT_EQ(card->cardgroup2, row.cardtypelist[p]) << s.itemKey << " card " << p;
        }
    }

    QuitAndRestart();
    const std::vector<ItemSaveStruct> second = SavedItems();
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // The first launch's copy is the yardstick here, since the table checks above settle only
        // the counts and card groups, not the values.
        EXPECT_EQ(second[i].statsList, first[i].statsList) << first[i].itemKey;
        EXPECT_EQ(second[i].statsRandomList, first[i].statsRandomList) << first[i].itemKey;
        EXPECT_EQ(Cards(second[i]), Cards(first[i])) << first[i].itemKey;
    }
    EXPECT_EQ(world.log().Failures(), 0);
}
