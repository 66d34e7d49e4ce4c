// The lobby's card screens: the card detail popup, the skill panel's card lists, and where
// the card offers show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cards/CardList.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

class LobbyCards : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        WaitForLoadedLobby();
        // A new save's pending level card opens its offer by itself; the back key puts it off.
        ASSERT_TRUE(CardManager::instance->IsSelectPanelShown());
        PressBack();
    }

    static bool PopupShown() {
        const CardManager* cards = CardManager::instance.get();
        return cards->cardPanel && cards->cardPanel->activeInHierarchy();
    }
};

TEST_F(LobbyCards, ACardOpensInTheDetailPopupOverTheLobbyAndClosesByItsButtonOrTheBackKey) {
    CardManager* cards = CardManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    const CardInfo card{"LvCastleHP", "SelectCardPerLv", 2, 0, 0};
    cards->OpenCardIcon(card, false, false, false);
    world.Step();
    ASSERT_TRUE(PopupShown());
    ASSERT_TRUE(cards->cardInfo);
    EXPECT_EQ(cards->cardInfo->stringKey, "LvCastleHP");
    EXPECT_EQ(cards->cardInfo->cardLv->text, "Lv. 2");
    EXPECT_FALSE(cards->resetBtn->activeSelf());
    EXPECT_FALSE(cards->skillEquipBtn->activeSelf());

    // The face only shows the card, and the popup keeps the lobby under it from a tap.
    const auto mastery = save->equippedInfo.masteryCardList.size();
    const auto points = save->userDataPlayer.curCardPoint.rewardCount;
    Click("Canvas/CardPopup/Window/CardSlot");
    Click("Canvas/Panels/PanelBasic/BtnPlay");
    EXPECT_EQ(save->equippedInfo.masteryCardList.size(), mastery);
    EXPECT_EQ(save->userDataPlayer.curCardPoint.rewardCount, points);
    EXPECT_EQ(ZrGameManager::instance->gameState, ZrGameManager::GAME_STATE::GAME_STATE_MENU);
    EXPECT_TRUE(PopupShown());

    Click("Canvas/CardPopup/Window/BtnClose");
    EXPECT_FALSE(PopupShown());
    cards->OpenCardIcon(card, false, false, false);
    ASSERT_TRUE(PopupShown());
    PressBack();
    EXPECT_FALSE(PopupShown());
}

TEST_F(LobbyCards, TheSkillPanelShowsOneCardGroupAtATimeAndAnIconOpensItsCard) {
    CardManager* cards = CardManager::instance.get();
    std::vector<std::string> keys;
    for (const auto& list : cards->cardLists) keys.push_back(list ? list->stringKey : "(none)");
    const std::vector<std::string> groups{"Stats", "PlayerCard", "ClassCard", "Item", "Character"};
    ASSERT_EQ(keys, groups);

    controller->OpenSkillPanel();
    world.Step();
    auto shown = [cards] {
        std::vector<std::string> out;
        for (const auto& list : cards->cardLists) {
            if (list->gameObject()->activeInHierarchy()) out.push_back(list->stringKey);
        }
        return out;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"Stats"});
    for (const std::string& group : groups) {
        Click("Canvas/Panels/PanelSkill/Groups/" + group);
        EXPECT_EQ(shown(), std::vector<std::string>{group});
    }

    // The current hero's list holds the cards its run level opens; a tap on one shows it in
    // the popup.
    SaveManager::instance->userDataPlayer.curSelectSkinKey = "Rogue";
    const engine::GameObject* hero = LegionManager::instance->GetCurCharacter();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->GetComponent<HeroAbillity>()->unitKeyString, "Rogue");
    for (HeroSaveStruct& r : SaveManager::instance->heroSaveDataDB) {
        if (r.unitStringKey == "Rogue") r.enhanceGrade = 3;
    }
    Click("Canvas/Panels/PanelSkill/Groups/Item");
    Click("Canvas/Panels/PanelSkill/Groups/Character");
    const ::CardList* heroCards = cards->cardLists.back().get();
    world.Step();  // the icons are laid out
    ASSERT_GT(heroCards->cardRoot->childCount(), 0) << "the hero has no card to show";
    engine::GameObject* icon = heroCards->cardRoot->GetChild(0)->gameObject();
    ASSERT_TRUE(icon->activeInHierarchy());
    const auto centre = engine::RectTransform::ScreenCenterOf(icon);
    ASSERT_TRUE(centre.has_value());
    engine::Input::SimulateClick(*centre);
    world.Step();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(cards->cardInfo->stringKey, heroCards->curCardInfoList.front().cardName);
}

}  // namespace

// The home is hidden during a battle: the in-run offer shows on the battle layout, where its
// faces take a tap, and the lobby's offers show on the home again after the battle.
TEST_F(LobbyCards, TheInRunOfferShowsOnTheBattleLayoutAndTheLobbyOffersOnTheHome) {
    CardManager* cards = CardManager::instance.get();
    StartBattle();
    ASSERT_EQ(ZrGameManager::instance->gameState, ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
    StageManager::instance->curCardPoint = 1;
    cards->OpenPlayCardSelect(1);
    world.Step();
    ASSERT_TRUE(cards->IsSelectPanelShown()) << "a player sees the offer in play";
    engine::GameObject* window = Object("Canvas/Panels/PanelPlay/CardSelect");
    ASSERT_NE(window, nullptr);
    ASSERT_GT(cards->cardHolder->childCount(), 0);
    const std::string face = cards->cardHolder->GetChild(0)->gameObject()->name;
    Click("Canvas/Panels/PanelPlay/CardSelect/CardHolder/" + face);
    EXPECT_EQ(StageManager::instance->curCardPoint, 0) << face << " was picked";
    EXPECT_FALSE(cards->IsSelectPanelShown()) << "no point left";

    ZrGameManager::instance->EndGame(false);
    world.Step();
    cards->OpenLevelSelect(2, true);
    world.Step();
    EXPECT_TRUE(cards->IsSelectPanelShown());
    EXPECT_NE(engine::GameObject::Find("Canvas/Panels/PanelBasic/CardSelect"), nullptr) << "back on the home";
}
