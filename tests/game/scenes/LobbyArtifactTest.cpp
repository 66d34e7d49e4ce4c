/*
 * Plays the lobby's artifact panel through taps and the back key, then checks the save, the
 * panel's rows and the tutorial progress that result. Both tests wait for the loaded lobby first
 * and set the balance to one Gem, which pays for exactly one draw. The draw changes the save, and
 * the popup, the list row and the card level are checked against what it stored there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cards/ArtifactManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/PanelArtifact.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/TutorialManager.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

using LobbyArtifacts = LobbyTest;

// The list also holds entries at level 0, which are not owned, so its size is no measure: levels
// 0, 1, 0 count as one artifact.
int Owned(const SaveManager& save) {
    return static_cast<int>(std::count_if(save.equippedInfo.artifactList.begin(), save.equippedInfo.artifactList.end(),
                                          [](const ArtifactInfo& a) { return a.lv > 0; }));
}

}  // namespace

// The home panel's button opens the artifact panel with the Gem, Ruby, gold and Steel
// balances; its draw button shows a price of 1 Gem, redrawn with the Gem balance; a draw
// shows its result over the panel, lists the artifact and gives its card to the run.
TEST_F(LobbyArtifacts, TheHomeButtonOpensThePanelWhoseDrawCostsOneGem) {
    WaitForLoadedLobby();
    SaveManager& save = *SaveManager::instance;
    save.userDataPlayer.diamond = 1;
    Click("Canvas/Panels/PanelBasic/BtnArtifact");
    engine::GameObject* panelObject = Object("Canvas/Panels/PanelArtifact");
    ASSERT_NE(panelObject, nullptr);
    EXPECT_EQ(Bar(), "GDgS");
    auto* price = Object("Canvas/Panels/PanelArtifact/BtnGetArtifact")->GetComponent<ButtonCost>();
    ASSERT_NE(price, nullptr);
    // The price the player sees in Gem has the cost type Diamond and is taken from
    // userDataPlayer.diamond, which falls from 1 to 0 in the draw below.
    EXPECT_EQ(std::make_pair(price->info.cost, price->info.costType), std::make_pair(1, std::string("Diamond")));
    // The button must be in the save's diaBtns list, which holds the price buttons tied to this
    // balance.
    EXPECT_NE(std::find(save.diaBtns.begin(), save.diaBtns.end(), engine::Ref<ButtonCost>(price)), save.diaBtns.end());
    EXPECT_EQ(price->info.costText->text, "1");
    EXPECT_EQ(ArtifactManager::instance->panelArtifact.get(), panelObject->GetComponent<PanelArtifact>());

    Click("Canvas/Panels/PanelArtifact/BtnGetArtifact");
    EXPECT_EQ(save.userDataPlayer.diamond, 0);
    ASSERT_EQ(Owned(save), 1);
    engine::GameObject* popup = ArtifactManager::instance->popupArtifact.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeInHierarchy());
    EXPECT_FALSE(price->GetComponent<ButtonBase>()->interactable) << "the last Gem is spent";
    // Looks for the drawn artifact by its level. The check above that exactly one is owned
    // guarantees that the loop stops inside the list.
    size_t drawn = 0;
    while (save.equippedInfo.artifactList[drawn].lv == 0) ++drawn;
    // The artifact list and the collection table share their order, so an index found in one picks
    // the matching row in the other: entry 3 of the save is described by row 3.
    const CollectionData& row = GoogleDataManager::instance->CollectionData->dataArray[drawn];
    engine::GameObject* listed = Object("Canvas/Panels/PanelArtifact/List/Rows/" + row.name);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->transform().Find("Card/Level")->gameObject()->GetComponent<engine::Text>()->text, "Lv. 1");
    EXPECT_EQ(CardManager::instance->GetCardInfo(row.cardname).cardLv, 1) << "the run's skill list has its card";

    // The popup lies over the panel, so it is closed first and the back key is left to act on the
    // panel itself.
    Click("Canvas/Panels/PanelArtifact/PopupArtifact/BtnClose");
    EXPECT_FALSE(popup->activeSelf());
    PressBack();
    EXPECT_FALSE(panelObject->activeSelf()) << "the back key closes it";
    EXPECT_EQ(world.log().Failures(), 0);
}

// The artifact tutorial's three steps follow the player: opening the panel, a draw, and
// closing the panel each finish theirs and start the next.
TEST_F(LobbyArtifacts, OpeningDrawingAndClosingWalkTheArtifactTutorial) {
    WaitForLoadedLobby();
    SaveManager& save = *SaveManager::instance;
    save.userDataPlayer.diamond = 1;
    // Reads the save's list afresh at each call, so the same helper can be asked before and after
    // a tap.
    const auto cleared = [&save](const char* key) {
        const auto& done = save.userDataPlayer.cleardTutorial;
        return std::find(done.begin(), done.end(), key) != done.end();
    };
    // Step 16 is the one started by hand; 17 and 18 can be cleared below because finishing a step
    // starts the next.
    TutorialManager::instance->TrigerTutorial("tutorial16");
    Click("Canvas/Panels/PanelBasic/BtnArtifact");
    EXPECT_TRUE(cleared("tutorial16"));
    EXPECT_FALSE(cleared("tutorial17"));
    Click("Canvas/Panels/PanelArtifact/BtnGetArtifact");
    EXPECT_TRUE(cleared("tutorial17"));
    // Closing the result popup must not count as closing the panel, so step 18 is still open until
    // the panel's own button is tapped.
    Click("Canvas/Panels/PanelArtifact/PopupArtifact/BtnClose");
    EXPECT_FALSE(cleared("tutorial18"));
    Click("Canvas/Panels/PanelArtifact/BtnClose");
    EXPECT_TRUE(cleared("tutorial18"));
    EXPECT_EQ(world.log().Failures(), 0);
}
