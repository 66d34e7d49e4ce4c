/*
 * Checks what a card pick does to the save, the wallet and the offer panel. Points and offered
 * cards sit in the save: level slots and chest slots in equippedInfo, card points in
 * userDataPlayer. A test sets a count and an offer, calls the pick, and then reads back the
 * balances, the owned cards, the remaining points and whether the panel is open. A successful pick
 * pays the price, applies the card and uses up the offer, after which the panel shows the next
 * pending choice or closes. The remaining tests cover mastery records, in-run cards, the card
 * popup and the debug pick.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "tests/game/cards/OfferCards.h"
#include "game/cards/CardSlot.h"
#include "game/foundation/SaveManager.h"
#include "game/run/DragManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/PointMenu.h"
#include "tests/support/World.h"

using engine::GameObject;

namespace {

// The card manager over a card table of the test's own, with its offer panel and points
// line, the save, the back-key stack and a point menu.
class CardManagerPicksTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::World world;
    // The manager holds a pointer to this table, so rows added later in a test are visible to it
    // at once.
    Card table;
    SaveManager* save = nullptr;
    CardManager* cards = nullptr;
    GameObject* panel = nullptr;
    engine::Text* desc = nullptr;
    BackBtnManager* back = nullptr;
    OfferCards offerCards;

    void SetUp() override {
        engine::Localization::SetTerms({{"RemainCount", "Picks left"}});
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        cards = GameObject::Create("CardManager")->AddComponent<CardManager>();
        cards->cardDB = &table;
        back = GameObject::Create("BackBtnManager")->AddComponent<BackBtnManager>();
        panel = GameObject::Create("CardSelect");
        desc = GameObject::Create("Desc", &panel->transform())->AddComponent<engine::Text>();
        cards->selectPanel = &panel->transform();
        cards->desc = desc;
        offerCards.Attach(cards, false);
        // These rows supply the draws of reopened slots; the tests recognise them by the "Offer"
        // prefix of their names.
        OfferCards::AddTo(table);
        // Hidden at the start, so a later active panel shows that a call opened it.
        panel->SetActive(false);
        GameObject::Create("PointMenu")->AddComponent<PointMenu>();
        world.Step();
        for (RandomReward& slot : save->equippedInfo.lvReward) slot.rewardCount = 0;  // a new save has one pending
    }
    // The terms are static state shared by all tests in the process, so they are cleared to keep
    // them out of the next test.
    void TearDown() override { engine::Localization::Clear(); }

    // Builds the key from the current row count, which keeps keys distinct as long as rows are
    // only added. The returned reference points into the table's vector: another AddCard may move
    // the rows, so finish with one row before adding the next.
    CardData& AddCard(const std::string& name, const std::string& group, const std::string& group3) {
        CardData row;
        row.key = "Card" + std::to_string(100 + table.Count());
        row.cardname = name;
        row.cardgroup = group;
        row.cardgroup3 = group3;
        table.dataArray.push_back(row);
        return table.dataArray.back();
    }

    RandomReward& lv(int slot) { return save->equippedInfo.lvReward[static_cast<size_t>(slot)]; }
    RandomReward& chest(int slot) { return save->equippedInfo.chestReward[static_cast<size_t>(slot)]; }
    std::vector<CardInfo>& mastery() { return save->equippedInfo.masteryCardList; }
    // Makes offer entries from names alone, with an empty type and level 0. The picks still record
    // the right type, because they take it from the card's table row.
    static std::vector<CardInfo> Offer(std::initializer_list<const char*> names) {
        std::vector<CardInfo> out;
        for (const char* n : names) out.push_back(CardInfo{n, "", 0, 0, 0});
        return out;
    }
};

TEST_F(CardManagerPicksTest, MasteryLevelsAreAppendedMovedToTheEndAndRemovedAtZero) {
    AddCard("A", "JobCard", "");
    AddCard("B", "ClassCard", "");
    cards->SetMasteryInfo("A", 2);
    // Level 0 deletes a record that exists, as the later call for A shows, but for a card without
    // one it still appends a record.
    cards->SetMasteryInfo("B", 0);  // a new record even at level 0
    ASSERT_EQ(mastery().size(), 2u);
    EXPECT_EQ(mastery()[0].cardType, "JobCard");
    EXPECT_EQ(mastery()[1].cardLv, 0);
    // A's old record is taken out and the new one appended, so the order turns from A, B into B,
    // A. Code that keeps an index into this list across the call would point at another card.
    cards->SetMasteryInfo("A", 3);
    ASSERT_EQ(mastery().size(), 2u);
    EXPECT_EQ(mastery()[1].cardName, "A");
    EXPECT_EQ(mastery()[1].cardLv, 3);
    EXPECT_EQ(cards->GetMasteryInfo("A").cardLv, 3) << "the run sees the saved list";
    cards->SetMasteryInfo("A", 0);
    ASSERT_EQ(mastery().size(), 1u);
    EXPECT_EQ(mastery()[0].cardName, "B");
    EXPECT_EQ(cards->GetMasteryInfo("A").cardLv, 0);
    // The type of a record comes from the card row, so a name without a row cannot make one.
    cards->SetMasteryInfo("Nameless", 1);  // no row, no record: nothing changes
    EXPECT_EQ(mastery().size(), 1u);
}

TEST_F(CardManagerPicksTest, ALevelCardPickRaisesItsLevelPaysAndUsesThePointOfItsSlot) {
    CardData& card = AddCard("Swords", "SelectCardPerLv", "UpgradeUnit");
    card.valueway = "UnitTypeStats";
    card.valuestring2 = "SWORD";
    card.gold = 120;
    card.ruby = 20;
    // Starts from an owned level of 2, so the pick has to raise the saved level to 3 and not write
    // a fresh level 1.
    cards->SetMasteryInfo("Swords", 2);
    lv(1).rewardCount = 2;
    lv(1).rewardList = Offer({"Swords", "Other"});
    // Balances are read before the pick, so the checks hold whatever a new save starts with.
    const engine::BigInteger gold = save->userDataPlayer.gold;
    const int ruby = save->userDataPlayer.gem;

    cards->SelectLvCard("Swords", 1, 0);
    ASSERT_EQ(mastery().size(), 1u);
    EXPECT_EQ(mastery()[0].cardLv, 3);
    EXPECT_EQ(save->userDataPlayer.gold, gold - engine::BigInteger(120));
    EXPECT_EQ(save->userDataPlayer.gem, ruby - 20);
    EXPECT_EQ(lv(1).rewardCount, 1);
    ASSERT_TRUE(lv(1).rewardList.has_value());
    // The pick cleared the offer; the reopened slot drew a new one of the plain cards.
    for (const CardInfo& offered : *lv(1).rewardList) EXPECT_EQ(offered.cardName.rfind("Offer", 0), 0u);
    // A point remains: the next pending level card (this slot) opens again.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(cards->remainChest, 1);
}

TEST_F(CardManagerPicksTest, APickTheWalletCannotPayChangesNothing) {
    CardData& card = AddCard("Dear", "SelectCardPerLv", "UpgradeUnit");
    card.gold = 120;
    // 100 gold against a price of 120, so the level pick is refused on gold, while the card-point
    // pick below is refused on Ruby, 250 against 300.
    save->userDataPlayer.gold = engine::BigInteger(100);
    AddCard("Rare", "PlayerCard", "").ruby = 300;  // 250 Ruby held
    lv(0).rewardCount = 1;
    lv(0).rewardList = Offer({"Dear"});
    save->userDataPlayer.curCardPoint.rewardCount = 3;
    save->userDataPlayer.curCardPoint.rewardList = Offer({"Rare"});

    cards->SelectLvCard("Dear", 0, 0);
    cards->SelectCard("Rare", 1, 1);
    EXPECT_TRUE(mastery().empty());
    EXPECT_TRUE(save->equippedInfo.playerCardListPlayer.empty());
    EXPECT_EQ(save->userDataPlayer.gold, engine::BigInteger(100));
    EXPECT_EQ(save->userDataPlayer.gem, 250);
    // A refused pick costs neither the point nor the drawn offer: the count stays at 1 and the
    // offered card is still there.
    EXPECT_EQ(lv(0).rewardCount, 1);
    EXPECT_EQ(lv(0).rewardList->size(), 1u);
    EXPECT_EQ(save->userDataPlayer.curCardPoint.rewardList->size(), 1u);
}

TEST_F(CardManagerPicksTest, TheLastPointOfASlotClosesItAndTheNextPendingSlotOpens) {
    AddCard("Plain", "SelectCardPerLv", "SelectUnit");
    lv(0).rewardCount = 1;
    // Slots 1 to 5 have no points, so after slot 0 runs out the search has to pass over them to
    // reach slot 6.
    lv(6).rewardCount = 2;
    cards->OpenLevelSelect(0, false);
    ASSERT_TRUE(panel->activeSelf());
    cards->SelectLvCard("Plain", 0, 0);
    EXPECT_EQ(lv(0).rewardCount, 0);
    EXPECT_TRUE(panel->activeSelf()) << "slot 6 opened";
    EXPECT_EQ(cards->remainChest, 2);
    EXPECT_EQ(desc->text, "Picks left <color=orange>2</color>");

    // Nothing pending: the pick closes the panel. A forced open at 0 never goes below 0.
    lv(6).rewardCount = 0;
    // The second argument forces the panel open although the slot has no points. The pick that
    // follows then starts from a count of 0, which has to stay at 0 and not become -1.
    cards->OpenLevelSelect(0, true);
    cards->SelectLvCard("Plain", 0, 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(lv(0).rewardCount, 0);
}

TEST_F(CardManagerPicksTest, ChestCardsGrantTheirCurrencyAndReopenWhilePointsRemain) {
    // The numbers are the gain expected in each currency, so a grant that reaches the wrong
    // balance fails as well as a missing one.
    struct Case {
        const char* name;
        int gem, diamond, stone, contact;
    };
    // Each row carries 30.7 and pays 30: the fraction is cut off, where rounding would give 31.
    // SelectNeck_1 and SelectDia_5 pay nothing into these four balances but still use a point.
    const Case cases[] = {
        {"SelectDia_2", 0, 30, 0, 0},  {"SelectRuby_0", 30, 0, 0, 0}, {"SelectSkill_4", 0, 0, 30, 0},
        {"SelectChar_1", 0, 0, 0, 30}, {"SelectNeck_1", 0, 0, 0, 0},   {"SelectDia_5", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        AddCard(c.name, "SelectCard", "").value1 = 30.7f;
        auto& user = save->userDataPlayer;
        // Copies taken in each pass, because the balances go on growing from one case to the next.
        const int gem = user.gem, diamond = user.diamond, stone = user.stone, contact = user.contact;
        // Two points in each pass, so one is left after the pick and the chest has a reason to
        // open again.
        chest(2).rewardCount = 2;
        chest(2).rewardList = Offer({c.name});
        // The pass before left the panel open; hiding it makes the check at the end of this pass
        // prove a new opening.
        panel->SetActive(false);
        cards->SelectRewardCard(c.name, 2, 0);
        EXPECT_EQ(user.gem - gem, c.gem) << c.name;
        EXPECT_EQ(user.diamond - diamond, c.diamond) << c.name;
        EXPECT_EQ(user.stone - stone, c.stone) << c.name;
        EXPECT_EQ(user.contact - contact, c.contact) << c.name;
        EXPECT_EQ(chest(2).rewardCount, 1) << c.name;
        for (const CardInfo& offered : *chest(2).rewardList) {
            EXPECT_EQ(offered.cardName.rfind("Offer", 0), 0u) << c.name << ": a new draw after the pick";
        }
        EXPECT_TRUE(panel->activeSelf()) << c.name << ": the chest opens again";
    }
    // The loop leaves one point in chest 2. This pick uses it, and with nothing else pending the
    // panel closes.
    cards->SelectRewardCard("SelectDia_2", 2, 0);
    EXPECT_EQ(chest(2).rewardCount, 0);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(CardManagerPicksTest, ALevelCardOfTheWeaponGroupLeavesTheChestsAlone) {
    // The card's group makes it a level card, while its third group sends it down the path that
    // grants currency.
    AddCard("SelectDia_1", "SelectCardPerLv", "SelectWeapon").value1 = 5.0f;
    // A bystander chest with points and an offer. If the grant also ran the chest's own
    // bookkeeping, the count would fall to 1 and the "Kept" offer would be gone.
    chest(0).rewardCount = 2;
    chest(0).rewardList = Offer({"Kept"});
    lv(3).rewardCount = 1;
    const int diamond = save->userDataPlayer.diamond;
    cards->SelectLvCard("SelectDia_1", 3, 0);
    EXPECT_EQ(save->userDataPlayer.diamond - diamond, 5) << "granted as the chest pick grants it";
    // The point is taken from level slot 3, where the card was picked.
    EXPECT_EQ(lv(3).rewardCount, 0);
    EXPECT_EQ(chest(0).rewardCount, 2);
    EXPECT_EQ(chest(0).rewardList->size(), 1u);
    EXPECT_TRUE(mastery().empty()) << "the level is not raised";
}

TEST_F(CardManagerPicksTest, CardPointPicksOwnTheCardFromLevelOneAndCloseWhenThePointsAreUsed) {
    AddCard("P1", "PlayerCard", "");
    AddCard("P2", "PlayerCard", "").gold = 50;
    // Set by hand because no call in this test has opened the panel for a kind of card.
    cards->cardType = "PlayerCard";
    save->userDataPlayer.curCardPoint.rewardCount = 2;
    save->userDataPlayer.curCardPoint.rewardList = Offer({"P1", "P2"});
    panel->SetActive(true);

    cards->SelectCard("P1", 0, 0);  // not owned yet: its level is 0
    // A reference into the save, so the second pick shows up here without reading the list again.
    const auto& picked = save->equippedInfo.playerCardListPlayer;
    ASSERT_EQ(picked.size(), 1u);
    // The pick was called with level 0 and the card is recorded at 1; the second pick, called with
    // level 2, is recorded at 2 as passed.
    EXPECT_EQ(picked[0].cardLv, 1);
    EXPECT_EQ(picked[0].cardType, "PlayerCard");
    EXPECT_EQ(cards->GetCardInfo("P1").cardLv, 1);
    // The offer is used up by the pick, so P2 is no longer listed when it is picked below; that
    // pick succeeds all the same.
    EXPECT_TRUE(save->userDataPlayer.curCardPoint.rewardList->empty());
    EXPECT_EQ(cards->remainCardPoint, 2);
    EXPECT_TRUE(panel->activeSelf());

    const engine::BigInteger gold = save->userDataPlayer.gold;
    cards->SelectCard("P2", 2, 2);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1].cardLv, 2);
    EXPECT_EQ(save->userDataPlayer.gold, gold - engine::BigInteger(50));
    EXPECT_FALSE(panel->activeSelf()) << "2 of 2 points used";
}

TEST_F(CardManagerPicksTest, InRunCardsPlaceUnitsAndJoinTheRunsPicks) {
    auto* game = GameObject::Create("Game")->AddComponent<ZrGameManager>();
    auto* stage = GameObject::Create("Stage")->AddComponent<StageManager>();
    world.Step();
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    // The third group names the card that joins the run's picks: picking "Summon" records
    // "SwordStats", whose type comes from its own row.
    CardData& gen = AddCard("Summon", "ActiveEffect", "SwordStats");
    gen.valueway = "GenUnit";
    AddCard("SwordStats", "UnitTypeStats", "").valueway = "UnitTypeStats";
    CardData source;
    source.cardname = "Summon";
    source.valuestring = "UnitSword1";
    // The list holds a pointer to the local row, so the row has to live as long as the list refers
    // to it. The unit key comes from this row, since the table row of the same name has none set.
    cards->playCardList = {&source};
    stage->curCardPoint = 2;
    panel->SetActive(true);

    // The level 3 passed here goes on to the SwordStats pick and into its merged level, and the
    // run's card points fall from 2 to 1.
    cards->SelectPlayCard("Summon", 0, 3);
    EXPECT_EQ(DragManager::Instance()->unitStruct.unitkey, "UnitSword1");
    ASSERT_EQ(cards->selectedCard.size(), 1u);
    EXPECT_EQ(cards->selectedCard[0].cardName, "SwordStats");
    EXPECT_EQ(cards->selectedCard[0].cardType, "UnitTypeStats");
    EXPECT_EQ(cards->selectedCard[0].cardLv, 3);
    EXPECT_EQ(cards->GetCardInfo("SwordStats").cardLv, 3);
    EXPECT_EQ(stage->curCardPoint, 1);

    // A unit card outside the in-run sources does nothing at all.
    cards->playCardList.clear();
    cards->ActiveCardEffect(CardInfo{"Summon", "", 1, 0, 0});
    EXPECT_EQ(cards->selectedCard.size(), 1u);
}

TEST_F(CardManagerPicksTest, ThePlainCardPopupShowsTheCardAtItsLevelAndTheBackKeyHidesIt) {
    // Gives the card's name a term, so the popup has a text to show for it.
    engine::Localization::SetTerms({{"Boost", "Gain"}});
    AddCard("Boost", "SelectCardPerLv", "");
    GameObject* popup = GameObject::Create("CardPanel");
    GameObject* faceRoot = GameObject::Create("Face", &popup->transform());
    CardSlot* face = faceRoot->AddComponent<CardSlot>();
    face->button = faceRoot->AddComponent<engine::Button>();
    face->cardLv = GameObject::Create("Lv", &GameObject::Create("LvArea", &faceRoot->transform())->transform())
                       ->AddComponent<engine::Text>();
    GameObject* reset = GameObject::Create("Reset", &popup->transform());
    GameObject* equip = GameObject::Create("Equip", &popup->transform());
    cards->cardPanel = popup;
    cards->cardInfo = face;
    cards->resetBtn = reset;
    cards->skillEquipBtn = equip;
    // Hidden before the call, so the active popup below is the work of OpenCardIcon.
    popup->SetActive(false);
    world.Step();

    cards->OpenCardIcon(CardInfo{"Boost", "", 2, 0, 0}, true, true, true);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(face->stringKey, "Boost");
    // The card's level 2 is used both as the level shown and as the level owned.
    EXPECT_EQ(face->lv, 2);
    EXPECT_EQ(face->userLv, 2);
    EXPECT_EQ(face->costGold, 0);
    EXPECT_EQ(face->cardLv->text, "Lv. 2");
    EXPECT_TRUE(reset->activeSelf()) << "the popup leaves the buttons as they were";
    // The back key can hide the popup because opening it also registers it with the back-key
    // manager.
    back->OnBackKey();
    EXPECT_FALSE(popup->activeSelf());

    // The second round uses false for all three flags and closes through CloseCardIcon. Afterwards
    // both buttons are inactive, unlike Reset in the first round, which was still active with the
    // flags true.
    cards->OpenCardIcon(CardInfo{"Boost", "", 1, 0, 0}, false, false, false);
    cards->CloseCardIcon();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(reset->activeSelf());
    EXPECT_FALSE(equip->activeSelf());
}

TEST_F(CardManagerPicksTest, TheDebugPickTakesOneOfEachSlotsOfferedCards) {
    AddCard("A", "SelectCardPerLv", "SelectHeroStats");
    AddCard("B", "SelectCardPerLv", "SelectHeroStats");
    lv(3).rewardCount = 1;
    lv(3).rewardList = Offer({"A", "B"});
    // The choice between A and B is random, so the checks accept either but demand a single record
    // at level 1 and a used point.
    cards->AutoSelectCardAll();
    ASSERT_EQ(mastery().size(), 1u);
    EXPECT_TRUE(mastery()[0].cardName == "A" || mastery()[0].cardName == "B");
    EXPECT_EQ(mastery()[0].cardLv, 1);
    EXPECT_EQ(lv(3).rewardCount, 0);
}

}  // namespace
