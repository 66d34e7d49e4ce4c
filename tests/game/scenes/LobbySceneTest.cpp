/*
 * Drives the lobby as a player would, by clicking objects named by their scene path, then reads
 * the result from the panel controller, the screen texts and the save. Several tests first write a
 * level, name or chest count straight into SaveManager and then call the matching refresh, such as
 * UpdateLock, UpdateState or InitMenu, so that the screen follows. A null from GameObject::Find is
 * taken to mean that an object is hidden or closed.
 */
#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/LevelLock.h"
#include "game/shell/PanelSettings.h"
#include "game/shell/PlayController.h"
#include "game/shell/UIMessage.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/PointMenu.h"
#include "tests/game/scenes/LobbyFixture.h"

using P = PanelController;

// Covers two ways into the item panel because they differ in the bar: the tab leaves "-Dg-", the
// button on the home panel gives "G-g-". The panel shown is the same, so ShownPanels alone would
// not tell them apart.
TEST_F(LobbyTest, TheLobbyOpensHomeAndTheTabsSwitchPanels) {
    EXPECT_EQ(controller->panelNum, P::PanelBasic);
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelBasic});
    EXPECT_EQ(Bar(), "G-g-") << "the default bar outside the chapter select";

    Click("Canvas/Tabs/TabShop");
    EXPECT_EQ(controller->panelNum, P::PanelShop);
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelShop});
    EXPECT_EQ(Bar(), "G-g-");

    Click("Canvas/Tabs/TabItem");
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelItem});
    EXPECT_EQ(Bar(), "-Dg-") << "a tab to the item panel keeps the item panel's own bar";

    Click("Canvas/Tabs/TabItem");
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelItem}) << "the current tab neither closes nor reopens";

    Click("Canvas/Tabs/TabHome");
    Click("Canvas/Panels/PanelBasic/BtnItem");
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelItem});
    EXPECT_EQ(Bar(), "G-g-") << "the open button restores the default bar";

    controller->isLobby = true;
    Click("Canvas/Tabs/TabHero");
    EXPECT_EQ(Bar(), "-D-S") << "the chapter select's bar";
}

// Two kinds of lock are covered. The dungeon tab stays in view with a lock, the level it needs and
// a button that can't be pressed, while the level pass tab is hidden altogether. Levels 4 and 5
// sit on either side of the pass's limit; the dungeon's is 10.
TEST_F(LobbyTest, LockedTabsStayShutUntilTheirLevel) {
    SaveManager::instance->userDataPlayer.userLv = 4;
    for (auto& lock : SaveManager::instance->lockList) lock->UpdateLock();
    engine::GameObject* dungeon = Object("Canvas/Tabs/TabDungeon");
    EXPECT_TRUE(Object("Canvas/Tabs/TabDungeon/Lock"));
    EXPECT_EQ(engine::GameObject::Find("Canvas/Tabs/TabDungeon/Lock/LockLevel")->GetComponent<engine::Text>()->text,
              "Lv.10");
    EXPECT_FALSE(dungeon->GetComponent<ButtonBase>()->interactable);
    Click("Canvas/Tabs/TabDungeon");
    EXPECT_EQ(controller->panelNum, P::PanelBasic) << "a locked tab does nothing";
    EXPECT_EQ(engine::GameObject::Find("Canvas/Tabs/TabLvPass"), nullptr) << "hidden while locked";

    SaveManager::instance->userDataPlayer.userLv = 5;
    for (auto& lock : SaveManager::instance->lockList) lock->UpdateLock();
    EXPECT_NE(Object("Canvas/Tabs/TabLvPass"), nullptr) << "unlocked at its level";
    EXPECT_EQ(engine::GameObject::Find("Canvas/Tabs/TabLvPass/Lock"), nullptr);
    Click("Canvas/Tabs/TabLvPass");
    EXPECT_EQ(controller->panelNum, P::PanelLvPass);
}

TEST_F(LobbyTest, TheBackKeyClosesTheTopmostOpenPanelOnePerPress) {
    Click("Canvas/Tabs/TabShop");
    Click("Canvas/Tabs/TabSetting");
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelSetting});
    Click("Canvas/Panels/PanelSetting/BtnLanguage");
    EXPECT_TRUE(Object("Canvas/Panels/PanelSetting/LanguagePopup"));

    // One press is enough although the language popup is open: it closes the whole settings panel.
    // The shop does not come back, because the switch to another tab took it off the stack.
    PressBack();
    EXPECT_TRUE(ShownPanels().empty()) << "the settings panel closed; the shop, closed by its tab, was forgotten";
    EXPECT_EQ(Bar(), "G-g-");
    EXPECT_TRUE(BackBtnManager::instance->panelStatck.empty());
    // With an empty stack a press must do nothing, neither failing nor opening a panel.
    PressBack();
    EXPECT_TRUE(ShownPanels().empty());

    Click("Canvas/Tabs/TabHome");
    PressBack();
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelBasic}) << "the home panel is never closed by the back key";
}

TEST_F(LobbyTest, TheSettingsPanelSetsNameAndVolumeAndExits) {
    SaveManager* save = SaveManager::instance.get();
    // Stored before the panel opens, because the slider and the field take their values on
    // opening. The slider runs in percent: 0.5 shows as 50, and 35 is stored as 0.35.
    save->audioValume = 0.5f;
    save->userDataPlayer.userName = "Hero";
    Click("Canvas/Panels/PanelBasic/BtnSetting");
    auto* slider = Object("Canvas/Panels/PanelSetting/SoundSlider")->GetComponent<engine::Slider>();
    auto* field = Object("Canvas/Panels/PanelSetting/NameField")->GetComponent<engine::InputField>();
    EXPECT_FLOAT_EQ(slider->value(), 50.0f);
    EXPECT_EQ(field->text(), "Hero");

    slider->SetValue(35.0f);
    EXPECT_FLOAT_EQ(save->audioValume, 0.35f);
    Click("Canvas/Tabs/TabHome");
    Click("Canvas/Tabs/TabSetting");
    EXPECT_FLOAT_EQ(slider->value(), 35.0f) << "reopening shows the stored volume";

    field->SetText("");
    // The field stops at 16 characters, and the two leading spaces count, which leaves room for 14
    // of the text. Trimming comes afterwards, so the stored name is 14 long.
    ASSERT_TRUE(field->Type("  <b>Seventeen chars!</b>  "));
    field->EndEdit();
    EXPECT_EQ(save->userDataPlayer.userName, "<b>Seventeen c") << "16 characters typed, then trimmed";
    EXPECT_FALSE(field->textComponent->richText) << "markup in a name is shown as typed";
    auto* settings = dynamic_cast<PanelSettings*>(controller->panelBase[P::PanelSetting].get());
    // Called directly to pass a text longer than the field accepts. Here the tab is trimmed first
    // and the cut comes after, so the name keeps 16 characters; cutting first would have left 15.
    settings->EndNameEdit("\t<b>Seventeen chars!</b> ");
    EXPECT_EQ(save->userDataPlayer.userName, "<b>Seventeen cha") << "a longer name from elsewhere is cut to 16";
    EXPECT_EQ(field->text(), "<b>Seventeen cha");

    ASSERT_FALSE(engine::Application::quitRequested());
    Click("Canvas/Panels/PanelSetting/BtnExit");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(save->popupEnding->activeSelf());
}

TEST_F(LobbyTest, TheHudShowsTheSavedPlayer) {
    SaveManager::instance->userDataPlayer.userName = "Knight";
    SaveManager::instance->userDataPlayer.userLv = 3;
    // 150 points show as 50%, so level 3 takes about 300.
    SaveManager::instance->userDataPlayer.userExp = 150;
    PlayerInfoUpdater::instance->UpdateState();
    EXPECT_EQ(Object("Canvas/HUD/PlayerInfo/Name")->GetComponent<engine::Text>()->text, "Knight");
    EXPECT_EQ(Object("Canvas/HUD/PlayerInfo/Level")->GetComponent<engine::Text>()->text, "Lv.3");
    EXPECT_EQ(Object("Canvas/HUD/PlayerInfo/ExpText")->GetComponent<engine::Text>()->text, "Exp. 50%");
    int lives = 0;
    for (auto& icon : PlayerInfoUpdater::instance->playerHPList) lives += icon->activeSelf() ? 1 : 0;
    EXPECT_EQ(lives, 3);
}

TEST_F(LobbyTest, ALevelUpShowsThePanelWithItsRewardAndToasts) {
    SaveManager* save = SaveManager::instance.get();
    save->userDataPlayer.userLv = 1;
    save->userDataPlayer.userExp = 0;
    // What the reward row calls Ruby is kept in the gem field and shown at StatusBar/Gem. The icon
    // named Gem in the same row is a separate entry.
    const int ruby = save->userDataPlayer.gem;
    // 100 points from zero lift level 1 by a single level.
    PlayerInfoUpdater::instance->AddExp(100);
    EXPECT_EQ(save->userDataPlayer.userLv, 2);
    EXPECT_TRUE(Object("Canvas/LevelUpPanel"));
    EXPECT_EQ(save->userDataPlayer.gem, ruby + 16);
    engine::Transform* row = PlayerInfoUpdater::instance->levelUpRewardPanel.get();
    ASSERT_EQ(row->childCount(), 2);
    EXPECT_EQ(row->GetChild(0)->gameObject()->name, "Gem");
    EXPECT_EQ(row->GetChild(1)->gameObject()->name, "Ruby");
    EXPECT_EQ(Object("Canvas/StatusBar/Gem/Text")->GetComponent<engine::Text>()->text, std::to_string(ruby + 16));
    bool toast = false;
    for (auto& item : UIMessage::instance->msgList) toast = toast || (item.rootObj->activeSelf() && item.label->text == "16");
    EXPECT_TRUE(toast) << "the Ruby gain shows a toast";
    world.RunFor(1.1f);
    EXPECT_TRUE(row->GetChild(0)->gameObject()->activeSelf()) << "the icons appear one by one";
    ASSERT_TRUE(world.RunUntil([row] { return row->GetChild(1)->gameObject()->activeSelf(); }, 5.0f));
    world.RunFor(1.0f);  // each pops in
    // Side by side on the panel, in reward order.
    auto gem = engine::RectTransform::ScreenRectOf(row->GetChild(0)->gameObject()).value();
    auto rubySlot = engine::RectTransform::ScreenRectOf(row->GetChild(1)->gameObject()).value();
    auto panel = engine::RectTransform::ScreenRectOf(Object("Canvas/LevelUpPanel")).value();
    EXPECT_LE(gem.xMax(), rubySlot.xMin());
    EXPECT_NEAR(gem.center().y, rubySlot.center().y, 0.01f);
    // Two opposite corners suffice: when both lie in the panel's rectangle, so does the whole
    // icon.
    for (const auto& r : {gem, rubySlot}) {
        EXPECT_TRUE(panel.Contains(r.min()) && panel.Contains(r.max())) << "the icons lie on the panel";
    }
    // Nothing is clicked here; the panel goes away by itself with time.
    world.RunFor(8.0f);
    EXPECT_EQ(engine::GameObject::Find("Canvas/LevelUpPanel"), nullptr);
}

TEST_F(LobbyTest, LoadingASceneGoesBehindTheOverlayWithInputOff) {
    PlayController* play = PlayController::Instance();
    EXPECT_EQ(play->CurrentCtr(), controller);
    play->LoadScene("Lobby");
    EXPECT_TRUE(play->isLoadScene);
    // Checked before a frame has run: input goes off inside the LoadScene call itself, so no click
    // can reach the old scene while the load waits.
    EXPECT_EQ(engine::GameObject::Find("EventSystem"), nullptr) << "UI input is off during the load";
    play->LoadScene("Intro");  // ignored: a load is running
    world.Step();
    ASSERT_TRUE(play->loading);
    EXPECT_TRUE(play->loading->gameObject()->activeSelf());
    world.RunFor(1.0f);
    // controller still points to the lobby that started the load, so equality means the old scene
    // is in place. After the switch the test goes through play, which lives on across the load,
    // and no longer uses controller.
    EXPECT_EQ(PanelController::instance.get(), controller) << "the scene is not replaced before 1.5 seconds";
    ASSERT_TRUE(world.RunUntil([&] { return !play->isLoadScene; }, 3.0f));
    // Also shows that the second call, for Intro, did not take the place of the first.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_NE(engine::GameObject::Find("EventSystem"), nullptr) << "input is back on in the new scene";
    EXPECT_NE(play->CurrentCtr(), nullptr) << "the new lobby's controller took over";
    world.RunFor(0.5f);
    EXPECT_FALSE(play->loading->gameObject()->activeSelf()) << "the overlay fades out";
}

TEST_F(LobbyTest, TappingBesideTheLanguageWindowClosesIt) {
    Click("Canvas/Tabs/TabSetting");
    world.RunFor(0.4f);
    Click("Canvas/Panels/PanelSetting/BtnLanguage");
    ASSERT_TRUE(Object("Canvas/Panels/PanelSetting/LanguagePopup"));
    Click("Canvas/Panels/PanelSetting/LanguagePopup/Window");
    EXPECT_TRUE(Object("Canvas/Panels/PanelSetting/LanguagePopup")) << "a tap on the window keeps it";
    // The point depends on the layout: if the window or the tabs are moved, it still has to hit
    // the bare shade.
    engine::Input::SimulateClick({100, 600});  // the shade, away from the window and the tabs
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Canvas/Panels/PanelSetting/LanguagePopup"), nullptr);
    EXPECT_EQ(ShownPanels(), std::vector<int>{P::PanelSetting}) << "only the popup closes";

    Click("Canvas/Panels/PanelSetting/BtnLanguage");
    Click("Canvas/Panels/PanelSetting/LanguagePopup/BtnClose");
    EXPECT_EQ(engine::GameObject::Find("Canvas/Panels/PanelSetting/LanguagePopup"), nullptr);

    // The popup covers every button of the panel, the ones added after the popup too: a tap
    // on one lands on the popup (its window, or its shade) and presses nothing under it.
    for (const char* covered : {"Canvas/Panels/PanelSetting/BtnLogout", "Canvas/Panels/PanelSetting/BtnExit"}) {
        Click("Canvas/Panels/PanelSetting/BtnLanguage");
        Click(covered);
        EXPECT_FALSE(SaveManager::instance->popupEnding->activeSelf()) << covered << " was pressed";
        EXPECT_FALSE(engine::Application::quitRequested()) << covered;
        // A tap on the shade has already closed the popup and one on the window has not, so it is
        // closed here if still open, and the next round starts from the same state.
        if (engine::GameObject::Find("Canvas/Panels/PanelSetting/LanguagePopup"))
            Click("Canvas/Panels/PanelSetting/LanguagePopup/BtnClose");
    }
}

TEST_F(LobbyTest, TheHomeShowsAChestButtonPerPendingChestOfferWithItsCount) {
    SaveManager& save = *SaveManager::instance;
    // chestReward counts from 0 and the buttons from 1: entry 1 is Chest2 and entry 4 is Chest5.
    // The loop below expects just these two.
    save.equippedInfo.chestReward[1].rewardCount = 2;
    save.equippedInfo.chestReward[4].rewardCount = 1;
    ASSERT_NE(PointMenu::instance.get(), nullptr);
    PointMenu::instance->InitMenu();
    for (int i = 1; i <= 5; ++i) {
        const std::string path = "Canvas/Panels/PanelBasic/Chest" + std::to_string(i);
        EXPECT_EQ(engine::GameObject::Find(path) != nullptr, i == 2 || i == 5) << path;
    }
    EXPECT_EQ(Object("Canvas/Panels/PanelBasic/Chest2/Count")->GetComponent<engine::Text>()->text, "2");
    Click("Canvas/Panels/PanelBasic/Chest5");
    EXPECT_TRUE(Object("Canvas/Panels/PanelBasic/CardSelect")) << "the chest's offer opens";
    // The opened chest is counted in remainChest while the saved count stays 1, so opening an
    // offer does not use the chest up.
    EXPECT_EQ(CardManager::instance->remainChest, 1);
    EXPECT_EQ(save.equippedInfo.chestReward[4].rewardCount, 1) << "the chest stays saved";
}

TEST_F(LobbyTest, TheHudsNameOpensTheNamePopupWhichTakesTheNameOffline) {
    // The lambda tests the instance before reading isLoaded, so it can be polled while there is
    // none.
    ASSERT_TRUE(world.RunUntil([] { return SaveManager::instance && SaveManager::instance->isLoaded; }));
    // A card offer comes up by itself; it gets time to appear and is then dismissed, so that it is
    // out of the way when the name is clicked.
    world.RunFor(0.6f);
    PressBack();  // the pending card's offer
    Click("Canvas/HUD/PlayerInfo/BtnName");
    ASSERT_TRUE(Object("Canvas/PopupName"));
    auto* field = Object("Canvas/PopupName/NameField")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), SaveManager::instance->userDataPlayer.userName);
    field->SetText("");
    // The limit of 16 cuts just after "of ", and the popup keeps the trailing space, unlike the
    // settings panel, which trims. The HUD follows on confirm, with no call to UpdateState from
    // the test.
    field->Type("Sir Percival of the Lake");
    Click("Canvas/PopupName/BtnConfirm");
    EXPECT_FALSE(engine::GameObject::Find("Canvas/PopupName"));
    EXPECT_EQ(SaveManager::instance->userDataPlayer.userName, "Sir Percival of ");
    EXPECT_EQ(Object("Canvas/HUD/PlayerInfo/Name")->GetComponent<engine::Text>()->text, "Sir Percival of ");
    EXPECT_TRUE(SaveManager::instance->userDataPlayer.isNameSet);
}
