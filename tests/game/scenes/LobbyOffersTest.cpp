/*
 * Plays through the lobby of a new save to check when the level-card offer opens and closes, and
 * how the name popup changes the player's name. The set-up waits for the managers and the loaded
 * save before it keeps pointers to them. The tests then drive battles through the game manager,
 * buttons by their paths and the back key, and let frames or seconds pass where the lobby acts
 * later than the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

using GAME_MODE = ZrGameManager::GAME_MODE;

// The lobby of a new save, loaded: its third level-card slot holds one pick.
class LobbyOffers : public LobbyTest {
protected:
    ZrGameManager* game = nullptr;
    SaveManager* save = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        // isLoaded is part of the condition because the managers can exist before the save has
        // been read. The pointers below are taken only after the wait has succeeded.
        ASSERT_TRUE(world.RunUntil([] {
            return ZrGameManager::instance && StageManager::instance && SaveManager::instance &&
                   SaveManager::instance->isLoaded;
        }));
        game = ZrGameManager::instance.get();
        save = SaveManager::instance.get();
    }

    static bool OfferShown() { return engine::GameObject::Find("Canvas/CardSelect") != nullptr; }
    static int Points() { return CardManager::instance->remainChest; }
};

TEST_F(LobbyOffers, APendingLevelCardOpensAfterTheLoadAndAgainWhenABattleEnds) {
    // Index 2 is the third slot. Its single pick is what makes an offer pending at all.
    ASSERT_EQ(save->equippedInfo.lvReward[2].rewardCount, 1);
    EXPECT_FALSE(OfferShown()) << "the card check waits half a second";
    world.RunFor(0.6f);
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Points(), 1);

    // The stage set-up closes it; the battle's end opens the next pending card again.
    game->StartStage(GAME_MODE::GAME_STATE_SINGLE);
    world.Step();
    EXPECT_FALSE(OfferShown());
    game->PopUpPlayerWinPanel();
    world.Step();
    EXPECT_TRUE(OfferShown());
    EXPECT_TRUE(game->panelPlayerWin->activeInHierarchy());

    // Closing the result panel checks again; the back key then leaves the offer, whose
    // button stays with its pick.
    Click("Canvas/PanelPlayerWin/BtnClose");
    EXPECT_FALSE(game->panelPlayerWin->activeInHierarchy());
    EXPECT_TRUE(OfferShown());
    // Remembers the count so that the check after the back key shows that leaving an offer spends
    // no pick.
    const int picks = save->equippedInfo.lvReward[2].rewardCount;
    PressBack();
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(Object("Canvas/Panels/PanelBasic/LvCard3"));
    EXPECT_EQ(save->equippedInfo.lvReward[2].rewardCount, picks);
    Click("Canvas/Panels/PanelBasic/LvCard3");
    EXPECT_TRUE(OfferShown());
}

TEST_F(LobbyOffers, TheChaptersLastStageEndsWithTheOfferClosed) {
    world.RunFor(0.6f);
    // Stages count from 0, so with 30 to a chapter the last one is 29.
    const int last = StageManager::instance->countPerRound - 1;
    save->userDataPlayer.curStage = last;
    game->StartStage(GAME_MODE::GAME_STATE_SINGLE);
    world.Step();
    // No frame is stepped before the next check: the offer has to be closed by the time this call
    // returns.
    game->PopUpPlayerWinPanel();
    EXPECT_FALSE(OfferShown()) << "the chapter clear closes the offer the battle's end opened";
    EXPECT_TRUE(StageManager::instance->popupStageClear->activeSelf());
}

TEST_F(LobbyOffers, TheHudsNameOpensTheNamePopupWhichTakesTheNameOffline) {
    world.RunFor(0.6f);
    PressBack();  // the pending card's offer
    Click("Canvas/HUD/PlayerInfo/BtnName");
    ASSERT_TRUE(Object("Canvas/PopupName"));
    auto* field = Object("Canvas/PopupName/NameField")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), save->userDataPlayer.userName);
    // The field opens with the current name in it, so it is emptied before the new one is typed.
    field->SetText("");
    field->Type("Sir Percival of the Lake");
    Click("Canvas/PopupName/BtnConfirm");
    EXPECT_FALSE(engine::GameObject::Find("Canvas/PopupName"));
    // The 24 typed characters are cut to 16. The sixteenth is the space after "of", and it is
    // kept.
    EXPECT_EQ(save->userDataPlayer.userName, "Sir Percival of ");
    EXPECT_EQ(Object("Canvas/HUD/PlayerInfo/Name")->GetComponent<engine::Text>()->text, "Sir Percival of ");
    EXPECT_TRUE(save->userDataPlayer.isNameSet);
}

}  // namespace
