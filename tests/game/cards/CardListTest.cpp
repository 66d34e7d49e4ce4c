/*
 * Drives a card list panel through its stringKey values "Stats", "Item" and "Character" and checks
 * both outputs of a rebuild: the collected curCardInfoList and the icons under the root. Each test
 * puts cards in the save, the item catalogue or the hero's ability first, then activates the
 * panel, because enabling is what triggers the rebuild. Icons are read back through their level
 * text, so the test data gives cards levels that tell them apart where order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardList.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "tests/game/cards/CardFixture.h"

using engine::GameObject;

namespace {

// A list panel with its icon template (child 0/0 a picture, child 1/0 the level text) and
// its icon root, over a save and an item catalogue.
class CardListTest : public CardFixture {
protected:
    SaveManager* save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    ItemManager* itemManager = GameObject::Create("ItemManager")->AddComponent<ItemManager>();
    GameObject* panel = GameObject::Create("List");
    CardList* list = nullptr;
    GameObject* root = nullptr;
    // Picture is created before Level because IconLevels finds the text by child index (1, then
    // 0), not by name. Swapping the two would make it look for a Text on the image object.
    engine::Template iconTemplate{"Test/CardIcon", [](engine::Transform* parent) {
                                      GameObject* icon = GameObject::Create("Icon", parent);
                                      icon->AddComponent<engine::Button>();
                                      GameObject* picture = GameObject::Create("Picture", &icon->transform());
                                      GameObject::Create("Image", &picture->transform())->AddComponent<engine::Image>();
                                      GameObject* level = GameObject::Create("Level", &icon->transform());
                                      GameObject::Create("Text", &level->transform())->AddComponent<engine::Text>();
                                      return icon;
                                  }};

    void SetUp() override {
        CardFixture::SetUp();
        panel->AddComponent<engine::RectTransform>();
        // Switched off before the list component is added, so that the first enabling comes from
        // the test, after it has set stringKey and its cards.
        panel->SetActive(false);
        list = panel->AddComponent<CardList>();
        root = GameObject::Create("Root", &panel->transform());
        list->cardRoot = &root->transform();
        list->cardIcon = &iconTemplate;
        // Starts the catalogue as an empty dictionary; AddItem reaches through dicItem and needs
        // it to hold one.
        itemManager->dicItem.emplace();
        world.Step();
    }

    // The level text of each icon in sibling order. It runs a frame, so read anything that must be
    // seen before the frame ends first.
    std::vector<std::string> IconLevels() {
        world.Step();  // the old icons go at the end of the frame
        std::vector<std::string> levels;
        for (int i = 0; i < root->transform().childCount(); ++i) {
            GameObject* icon = root->transform().GetChild(i)->gameObject();
            levels.push_back(icon->transform().GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text);
        }
        return levels;
    }

    // Registers an item in the catalogue and equips it by key in the save. Its options are named
    // key_0, key_1 and so on with levels 1, 2 and so on, so both the name and the "Lv." text tell
    // which option was shown. At least as many options as should open must be given, unless the
    // shortage is the case under test.
    void AddItem(const std::string& key, int grade, int cardCount, int maxCardMax, int options, const char* unique) {
        ZrItem item;
        item.itemKey = key;
        item.grade = grade;
        item.cardCount = cardCount;
        item.maxCardMax = maxCardMax;
        item.uniqueType = unique;
        // The fraction is deliberate: the unique option is expected at level 7, so the value is
        // cut down, where rounding would give 8.
        item.uniqueValue = 7.9f;
        for (int i = 0; i < options; ++i) item.cardOpt.push_back({key + "_" + std::to_string(i), "ItemCard", i + 1, 0, 0});
        itemManager->dicItem->set(key, item);
        save->equippedInfo.equipedItemList.push_back(key);
    }
};

TEST_F(CardListTest, ThePanelGrowsByRowsOfTenBeyondTwentyCards) {
    list->stringKey = "Stats";
    struct Case {
        int cards;
        float height;
    };
    // Up to 20 cards fit in a height of 300, and each started row of ten beyond that adds 70. 25
    // and 30 cards both need one more row (370); 31 starts a second (300 + 2 * 70 = 440). The
    // width stays 800.
    for (const Case c : {Case{20, 300}, Case{25, 370}, Case{30, 370}, Case{31, 440}}) {
        // The save outlives each case, so without this the cards of the previous case would be
        // counted again.
        save->equippedInfo.playerCardListPlayer.clear();
        for (int i = 0; i < c.cards; ++i)
            save->equippedInfo.playerCardListPlayer.push_back({"Stat" + std::to_string(i), "Stats", 1, i, 0});
        panel->SetActive(true);  // enabling rebuilds it
        EXPECT_EQ(list->curCardInfoList.size(), static_cast<size_t>(c.cards));
        EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(800, c.height)) << c.cards;
        EXPECT_EQ(IconLevels().size(), static_cast<size_t>(c.cards));
        // Off again, so that the next case's SetActive(true) is a real change and enables the list
        // anew.
        panel->SetActive(false);
    }
}

TEST_F(CardListTest, TheItemListShowsTheOpenOptionsThenTheUniqueOne) {
    list->stringKey = "Item";
    // The open counts of the three items fit cardCount + grade - 1: 2 + 1 - 1 = 2, 1 + 1 - 1 = 1
    // and 3 + 3 - 1 = 5. The third is then limited by the single option the item has.
    AddItem("ITEM1", 1, 2, 5, 3, "None");   // 2 open of 3
    AddItem("ITEM2", 1, 1, 5, 2, "Unique"); // 1 open, then the unique option
    AddItem("ITEM3", 3, 3, 5, 1, "None");   // 5 open, but it holds one
    panel->SetActive(true);
    std::vector<std::string> names;
    for (const CardInfo& card : list->curCardInfoList) names.push_back(card.cardName);
    EXPECT_EQ(names, (std::vector<std::string>{"ITEM1_0", "ITEM1_1", "ITEM2_0", "Unique", "ITEM3_0"}));
    // The unique option is the fourth entry, after ITEM2's one open option. Its level comes from
    // uniqueValue and its type is "GeneralStats", unlike the "ItemCard" of the ordinary options.
    EXPECT_EQ(list->curCardInfoList[3].cardLv, 7);
    EXPECT_EQ(list->curCardInfoList[3].cardType, "GeneralStats");
    EXPECT_EQ(IconLevels(), (std::vector<std::string>{"Lv. 1", "Lv. 2", "Lv. 1", "Lv. 7", "Lv. 1"}));
}

// The current hero's list: as many of its character cards as its run level opens (grade 2
// and two start slots open 3 of 5), then the character upgrade cards; a run level that
// opens fewer than none takes none.
TEST_F(CardListTest, TheCharacterListShowsTheCardsTheHerosRunLevelOpensThenTheUpgrades) {
    auto* legion = GameObject::Create("LegionManager")->AddComponent<LegionManager>();
    GameObject* hero = GameObject::Create("Hero");
    auto* ability = hero->AddComponent<HeroAbillity>();
    ability->unitKeyString = "Hero";
    ability->cardSlotStart = 2;
    ability->uniqueOpt = "None";
    for (int i = 0; i < 5; ++i) ability->cardCharacterList.push_back({"Char" + std::to_string(i), "PlayerCard", i + 1, 0, 0});
    // The same key ties the pieces together: the selected skin in the save, the hero's save record
    // and the hero object in the legion's table.
    legion->unitDB.set("Hero", hero);
    save->userDataPlayer.curSelectSkinKey = "Hero";
    HeroSaveStruct record;
    record.unitStringKey = "Hero";
    save->heroSaveDataDB.push_back(record);
    CardManager::CardList upgrades{{"Upgrade", "PlayerCard", 4, 0, 0}};
    manager->cardListCharacterUpgrade = &upgrades;
    list->stringKey = "Character";

    // Opened cards fit enhanceGrade + cardSlotStart - 1. Grade 2 with 2 slots opens 3; grade 9
    // with 2 gives 10, held to the five cards there are; grade 0 with 0 gives -1, which counts as
    // none. The closing "Lv. 4" in each row is the upgrade card.
    const struct {
        int enhanceGrade;
        int cardSlotStart;
        std::vector<std::string> levels;
    } kCases[] = {{2, 2, {"Lv. 1", "Lv. 2", "Lv. 3", "Lv. 4"}},
                  {9, 2, {"Lv. 1", "Lv. 2", "Lv. 3", "Lv. 4", "Lv. 5", "Lv. 4"}},
                  {0, 0, {"Lv. 4"}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE("grade " + std::to_string(c.enhanceGrade) + ", start " + std::to_string(c.cardSlotStart));
        save->heroSaveDataDB.back().enhanceGrade = c.enhanceGrade;
        ability->cardSlotStart = c.cardSlotStart;
        // Off and on again, since activating a panel that is still on from the previous case would
        // not enable it anew.
        panel->SetActive(false);
        panel->SetActive(true);
        // One less than the icons, because the single upgrade card gets an icon but no entry in
        // curCardInfoList.
        EXPECT_EQ(list->curCardInfoList.size(), c.levels.size() - 1) << "the upgrades are shown, not listed";
        EXPECT_EQ(IconLevels(), c.levels);
    }
    // The manager holds a pointer to the local upgrades and outlives this body, so the pointer is
    // cleared before the list goes out of scope.
    manager->cardListCharacterUpgrade = nullptr;
}

// The save holds a card that a rebuild would collect, so an empty list shows that Init stopped at
// the inactive panel.
TEST_F(CardListTest, AnInactivePanelIsNotRebuilt) {
    list->stringKey = "Stats";
    save->equippedInfo.playerCardListPlayer.push_back({"Stat", "Stats", 1, 0, 0});
    list->Init();
    EXPECT_TRUE(list->curCardInfoList.empty());
}

}  // namespace
