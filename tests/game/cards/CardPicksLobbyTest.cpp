/*
 * Picks cards in a fully built lobby and checks what each pick does to the save, the board and the
 * items. SelectLvCard spends a point of the level-card slot given by its second argument, and
 * SelectRewardCard does the same with a chest. What else happens depends on the card's third
 * group, which each test sets on a row of its own. The managers are the lobby's shared instances,
 * so the setup first brings their records, points and hero list to a known start. Replaced squads
 * show as gone only after a world step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/roster/ZrItem.h"
#include "game/run/UnitSet.h"
#include "tests/game/cards/OfferCards.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

// The lobby with its board and roster; the card manager reads a card table of the test's own.
class CardPicksLobbyTest : public LobbyTest {
protected:
    Card table;
    LegionManager* legion = nullptr;
    SaveManager* save = nullptr;
    CardManager* cards = nullptr;

    void SetUp() override {
        // The lobby has to be built first, because the manager instances are read right after it.
        // If one is missing, the assertion ends the setup and the test body does not run.
        LobbyTest::SetUp();
        legion = LegionManager::instance.get();
        save = SaveManager::instance.get();
        cards = CardManager::instance.get();
        ASSERT_TRUE(legion && save && cards);
        // The manager gets a pointer to the member, not a copy, so rows that a test adds later are
        // in the table it reads.
        cards->cardDB = &table;
        OfferCards::AddTo(table);  // something to offer in every slot
        // With no unit in the run and no place taken, the units in play are just those a test adds
        // through Saved.
        for (HeroSaveStruct& r : save->heroSaveDataDB) {
            r.enhanceGrade = 0;
            r.isGenerated = false;
            r.rocateIdx = 0;
        }
        for (RandomReward& slot : save->equippedInfo.lvReward) slot.rewardCount = 0;
        save->equippedInfo.heroList.clear();
    }

    // Returns a reference into the save, so writing to it changes the record itself. An unknown
    // key fails the test but still yields the first record, to give the caller something valid to
    // refer to; that needs a non-empty list.
    HeroSaveStruct& Record(const std::string& key) {
        for (HeroSaveStruct& r : save->heroSaveDataDB) {
            if (r.unitStringKey == key) return r;
        }
        ADD_FAILURE() << "no record " << key;
        return save->heroSaveDataDB.front();
    }
    // Puts a unit into the run at the given run level. The board does not follow until
    // GenerateCharactorHeroData is called.
    void Saved(const std::string& key, int grade) {
        Record(key).enhanceGrade = grade;
        Record(key).lv = 1;
    }
    // The reference points into the table's vector and holds only until the next row is added. The
    // key is built from the row count, so it differs from row to row while rows are only appended.
    CardData& AddCard(const std::string& name, const std::string& group3) {
        CardData row;
        row.key = "Card" + std::to_string(100 + table.Count());
        row.cardname = name;
        row.cardgroup = "SelectCardPerLv";
        row.cardgroup3 = group3;
        table.dataArray.push_back(row);
        return table.dataArray.back();
    }
    // The squad root of each placed unit key.
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> Squads() const {
        std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> out;
        for (const auto& [n, root] : legion->curRocateHeroPlayer) {
            // Places without a root, or whose root has no UnitSet, are left out, so the size of
            // the result is the number of real squads.
            const UnitSet* set = root ? root->GetComponent<UnitSet>() : nullptr;
            // The reference reads as null once its object is destroyed, which is how a test tells
            // a squad that was replaced from one that stayed.
            if (set) out.emplace_back(set->cur.unitKey, engine::Ref<engine::GameObject>(root.get()));
        }
        return out;
    }
};

// Three squads stand, two of them swords. After the pick both sword roots must be gone and the
// archer's still alive, with three squads in total; if the old swords stayed on the board there
// would be five.
TEST_F(CardPicksLobbyTest, AnUpgradeOfAUnitTypeRedeploysEachSquadOfThatTypeOnce) {
    Saved("UnitSword0", 2);
    Saved("UnitSword1", 1);
    Saved("UnitArcher0", 1);
    legion->GenerateCharactorHeroData();
    world.Step();
    const auto before = Squads();
    ASSERT_EQ(before.size(), 3u);
    CardData& card = AddCard("SwordUp", "UpgradeUnit");
    card.valueway = "UnitTypeStats";
    card.valuestring2 = "SWORD";
    // Starting at level 2 shows that the pick raises the stored level to 3, and the single list
    // entry shows that it updates the card instead of adding it again.
    cards->SetMasteryInfo("SwordUp", 2);
    save->equippedInfo.lvReward[0].rewardCount = 1;

    cards->SelectLvCard("SwordUp", 0, 0);
    // The step carries out the pending destruction; before it the old roots could still be alive.
    world.Step();
    EXPECT_EQ(cards->GetMasteryInfo("SwordUp").cardLv, 3);
    ASSERT_EQ(save->equippedInfo.masteryCardList.size(), 1u);
    EXPECT_EQ(save->equippedInfo.masteryCardList[0].cardLv, 3);
    for (const auto& [key, root] : before) {
        EXPECT_EQ(root.get() == nullptr, key != "UnitArcher0") << key << ": only the swords are made anew";
    }
    const auto after = Squads();
    EXPECT_EQ(after.size(), 3u) << "one squad per key";
}

// The four points go 4, 3, 2, 1 over three picks, whatever a pick achieves. The card's own level
// goes 1, 2, 2, because it rises only when a unit was changed.
TEST_F(CardPicksLobbyTest, AUnitCountCardGradesUpOrAddsAUnitAndAlwaysUsesItsPoint) {
    CardData& card = AddCard("MoreSwords", "SelectUnitCount");
    card.cardgroup2 = "SWORD";
    // The fraction is dropped, not rounded: with a limit of 4 the second pick would raise
    // UnitSword0 again instead of bringing in UnitSword1.
    card.value4 = 3.9f;  // units below run level 3 can grow
    save->equippedInfo.lvReward[0].rewardCount = 4;

    Saved("UnitSword0", 2);
    cards->SelectLvCard("MoreSwords", 0, 0);
    EXPECT_EQ(Record("UnitSword0").enhanceGrade, 3);
    EXPECT_EQ(cards->GetMasteryInfo("MoreSwords").cardLv, 1);

    // At the limit: the first sword not in the run joins at run level 1.
    cards->SelectLvCard("MoreSwords", 0, 0);
    EXPECT_EQ(Record("UnitSword0").enhanceGrade, 3);
    EXPECT_EQ(Record("UnitSword1").enhanceGrade, 1);
    EXPECT_EQ(cards->GetMasteryInfo("MoreSwords").cardLv, 2);
    EXPECT_EQ(save->equippedInfo.lvReward[0].rewardCount, 2);

    // A type that names no unit: nothing but the point.
    card.cardgroup2 = "NOSUCHTYPE";
    cards->SelectLvCard("MoreSwords", 0, 0);
    EXPECT_EQ(cards->GetMasteryInfo("MoreSwords").cardLv, 2);
    EXPECT_EQ(save->equippedInfo.lvReward[0].rewardCount, 1);
}

TEST_F(CardPicksLobbyTest, AHeroCardBringsItsHeroOnceAndStillUsesThePointAfterwards) {
    AddCard("TakePriest", "SelectHero").valuestring2 = "Priest";
    save->equippedInfo.lvReward[1].rewardCount = 2;
    cards->SelectLvCard("TakePriest", 1, 0);
    EXPECT_TRUE(Record("Priest").isGenerated);
    EXPECT_EQ(save->equippedInfo.heroList, std::vector<std::string>{"Priest"});
    EXPECT_TRUE(save->equippedInfo.masteryCardList.empty()) << "the level is not raised";
    // The hero is already there, so the list keeps its one name, yet the second point is spent and
    // the count ends at 0.
    cards->SelectLvCard("TakePriest", 1, 0);
    EXPECT_EQ(save->equippedInfo.heroList.size(), 1u);
    EXPECT_EQ(save->equippedInfo.lvReward[1].rewardCount, 0);
}

TEST_F(CardPicksLobbyTest, WeaponCardsGrantOneWeaponFromAChestAndFromALevelCard) {
    ItemManager* items = ItemManager::instance.get();
    ASSERT_TRUE(items && items->dicItem);
    // Copies held of weapons (or of everything else), whatever the item.
    auto held = [&](bool weapon) {
        int n = 0;
        for (const auto& [key, item] : *items->dicItem) {
            if ((item.itemSlotType == ItemSlotType::Weapon) == weapon) n += item.count;
        }
        return n;
    };
    AddCard("SelectWeapon_1", "SelectWeapon").perlevel1 = 2.0f;
    auto& chests = save->equippedInfo.chestReward;
    chests[1].rewardCount = 2;
    chests[1].rewardList = std::vector<CardInfo>{CardInfo{"SelectWeapon_1", "", 0, 0, 0}};
    // Taken before the first pick, because the lobby's roster may already hold items; the later
    // checks are relative to these two numbers.
    const int weapons = held(true), rest = held(false);

    cards->SelectRewardCard("SelectWeapon_1", 1, 0);
    EXPECT_EQ(held(true), weapons + 1);
    EXPECT_EQ(held(false), rest);
    EXPECT_EQ(chests[1].rewardCount, 1);
    EXPECT_TRUE(cards->IsSelectPanelShown()) << "the chest opens again";

    // The same name as a level card: a weapon again, one level-card point, the chests untouched.
    chests[1].rewardList = std::vector<CardInfo>{CardInfo{"Kept", "", 0, 0, 0}};
    save->equippedInfo.lvReward[2].rewardCount = 1;
    cards->SelectLvCard("SelectWeapon_1", 2, 0);
    EXPECT_EQ(held(true), weapons + 2);
    EXPECT_EQ(save->equippedInfo.lvReward[2].rewardCount, 0);
    EXPECT_EQ(chests[1].rewardCount, 1);
    EXPECT_EQ(chests[1].rewardList->size(), 1u);
}

}  // namespace
