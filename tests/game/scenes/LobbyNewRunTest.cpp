// The lobby's side of a new run: the chapter select's start control on the stage panel, and
// the keep-item popup, a popup of its own that the run-over popup's entries show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/BigInteger.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/economy/PopupReset.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/HeadlessGuest.h"
#include "game/shell/PanelController.h"
#include "tests/game/scenes/TitleSceneFixture.h"

namespace {

constexpr const char* kStagePanel = "Canvas/Panels/PanelStage";
constexpr const char* kStart = "Canvas/Panels/PanelStage/BtnStart";
constexpr const char* kSelect = "Canvas/PopupItemSelect";

// The helpers go straight through the singletons, so StartGame has to run before they are used.
class LobbyNewRun : public TitleScene {
protected:
    void StartGame() {
        engine::SceneManager::LoadScene("Intro");
        ASSERT_TRUE(HeadlessGuest::EnterLobby(world.frameTime()));
        ASSERT_NE(SaveManager::instance, nullptr);
        ASSERT_NE(ItemManager::instance, nullptr);
        // dicItem is an optional, and Item and Owned dereference it without asking, so it must be
        // filled by now.
        ASSERT_TRUE(ItemManager::instance->dicItem.has_value());
    }

    static SaveManager::UserDataPlayer& user() { return SaveManager::instance->userDataPlayer; }
    // The lookup uses at, which throws on an unknown key instead of adding an empty item.
    static ZrItem& Item(const std::string& key) { return ItemManager::instance->dicItem->at(key); }
    // A level above 0 is what makes Owned list the item. The item's count is left as it was.
    static void Own(const std::string& key, int lv, int grade) {
        Item(key).lv = lv;
        Item(key).grade = grade;
    }
    // Keys come in the dictionary's own order, and the tests compare the whole list, so order
    // matters as well as content.
    static std::vector<std::string> Owned() {
        std::vector<std::string> keys;
        for (const auto& [key, item] : *ItemManager::instance->dicItem) {
            if (item.lv > 0) keys.push_back(key);
        }
        return keys;
    }
    // Relies on Find passing over hidden objects: a slot's Marker is among its children, yet is
    // expected not to be shown.
    static bool Shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }
    // A missing object or text gives a string naming the path instead of a crash, so the failed
    // comparison says where the text was looked for.
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        const auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none at " + path + ">";
    }
    // False for a missing object and for one without a button, as well as for a button that is
    // switched off.
    static bool Clickable(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        const auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
    // Taps and lets the rebuilt rows settle.
    bool Tap(const std::string& path) {
        // A failed click returns before the step, so no frame passes for a tap that did not land.
        if (!Click(path.c_str())) return false;
        world.Step();
        return true;
    }
};

}  // namespace

TEST_F(LobbyNewRun, TheStartControlBeginsTheNewestChapterAtItsFirstStageKeepingEveryOwnedItem) {
    StartGame();
    // Fixes the chapter length so that the stage numbers below can be worked out by hand.
    StageManager::instance->countPerRound = 30;
    // With 30 stages to a chapter, mode 2 covers stages 60 to 89. The current stage 7 lies outside
    // it and the highest stage 75 lies in its middle, so the start has to move both to reach 60.
    user().clearStageMode = 2;
    user().curStage = 7;
    user().maxStage = 75;
    // One life and 40 gold differ from the starting 3 and 2000, so the checks below show that both
    // were set afresh.
    user().playerHP = 1;
    user().gold = engine::BigInteger(40);
    Own("ITEM3", 2, 1);
    Own("ITEM9", 3, 2);
    // Gives the item a count too, so that keeping it is tested on more than level and grade.
    Item("ITEM9").count = 4;

    // An open card offer gives way to the chapter select.
    CardManager::instance->OpenLevelSelect(2, true);
    ASSERT_TRUE(Shown("Canvas/Panels/PanelBasic/CardSelect"));
    ASSERT_TRUE(Click("Canvas/Tabs/TabStage"));
    ASSERT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown("Canvas/Panels/PanelBasic/CardSelect")) << "the chapter select closes the card offer";
    auto* controller = dynamic_cast<PanelController*>(PanelController::instance.get());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isLobby) << "the chapter select shows the lobby's bar";

    ASSERT_TRUE(Click(kStart));
    EXPECT_EQ(user().curSelectMode, 2);
    // Mode 2 times 30 stages is 60, the chapter's first stage. The label counts chapters from one,
    // so the same mode reads "Chapter 3".
    EXPECT_EQ(user().curStage, 60);
    EXPECT_EQ(user().maxStage, 60);
    EXPECT_EQ(user().curSelectStage, 60);
    // A new run: its start balances and lives, with the owned items as they were.
    EXPECT_EQ(user().gold, engine::BigInteger(2000));
    EXPECT_EQ(user().playerHP, 3);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"ITEM3", "ITEM9"}));
    EXPECT_EQ(Item("ITEM9").lv, 3);
    EXPECT_EQ(Item("ITEM9").grade, 2);
    EXPECT_EQ(Item("ITEM9").count, 4);
    EXPECT_FALSE(Shown(kStagePanel)) << "a started chapter closes the chapter select";
    EXPECT_FALSE(controller->isLobby);
    EXPECT_EQ(ZrGameManager::instance->stageUIText->text, "Chapter 3");
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(LobbyNewRun, TheKeepItemPopupShowsOnItsOwnAndIsWorkedThroughThePointer) {
    StartGame();
    // Four owned items against three places force a choice, and ITEM7 is the one that will be left
    // out.
    Own("ITEM1", 1, 1);
    Own("ITEM7", 2, 1);
    Own("ITEM10", 1, 1);
    Own("ITEM21", 4, 3);
    // Starts from no lives, so the 3 expected after the confirm can only come from the reset.
    user().playerHP = 0;
    // The chapter-clear entry: the run-over popup stays hidden.
    StageManager::instance->CloseStageClear();
    world.Step();
    ASSERT_TRUE(Shown(kSelect));
    EXPECT_FALSE(ZrGameManager::instance->resetPanel->gameObject()->activeSelf());
    EXPECT_EQ(TextAt(std::string(kSelect) + "/Text"), "Choose <color=green>3</color> items to keep for the new run.");
    EXPECT_EQ(TextAt(std::string(kSelect) + "/Count"), "Chosen ( 0 / 3 )");

    // A slot: the rarity frame with the picture inside, the name, the level, a hidden marker.
    const std::string slot = std::string(kSelect) + "/Unchosen/ITEM21";
    engine::GameObject* legendary = engine::GameObject::Find(slot);
    ASSERT_NE(legendary, nullptr);
    std::vector<std::string> children;
    // Walks the children by index, which also finds the hidden Marker, and the comparison then
    // checks their order along with their names.
    for (int i = 0; i < legendary->transform().childCount(); ++i) {
        children.push_back(legendary->transform().GetChild(i)->gameObject()->name);
    }
    EXPECT_EQ(children, (std::vector<std::string>{"Frame", "Name", "Level", "Marker"}));
    EXPECT_TRUE(Shown(slot + "/Frame/Icon"));
    // The expected colour is asked from the item manager, so the check follows the grade set above
    // instead of a fixed colour.
    EXPECT_EQ(engine::GameObject::Find(slot + "/Frame")->GetComponent<engine::Image>()->color,
              ItemManager::instance->GetItemGradeColor("ITEM21"));
    EXPECT_EQ(TextAt(slot + "/Name"), "Legendary Sword");
    EXPECT_EQ(TextAt(slot + "/Level"), "Lv.4");
    EXPECT_FALSE(Shown(slot + "/Marker"));

    ASSERT_TRUE(Tap(slot));
    ASSERT_TRUE(Tap(std::string(kSelect) + "/Unchosen/ITEM7"));
    EXPECT_TRUE(Shown(std::string(kSelect) + "/Chosen/ITEM21"));
    EXPECT_EQ(TextAt(std::string(kSelect) + "/Count"), "Chosen ( 2 / 3 )");
    // Two of three are chosen, so the confirm button must still refuse clicks.
    EXPECT_FALSE(Clickable(std::string(kSelect) + "/BtnConfirm"));
    // A chosen item tapped goes back.
    ASSERT_TRUE(Tap(std::string(kSelect) + "/Chosen/ITEM7"));
    EXPECT_TRUE(Shown(std::string(kSelect) + "/Unchosen/ITEM7"));
    // With ITEM7 back, only ITEM21 is chosen. This tap and the next bring the choice to three,
    // which unlocks the confirm button.
    ASSERT_TRUE(Tap(std::string(kSelect) + "/Unchosen/ITEM10"));
    ASSERT_TRUE(Tap(std::string(kSelect) + "/Unchosen/ITEM1"));
    ASSERT_TRUE(Clickable(std::string(kSelect) + "/BtnConfirm"));
    ASSERT_TRUE(Click((std::string(kSelect) + "/BtnConfirm").c_str()));

    EXPECT_FALSE(Shown(kSelect));
    // ITEM7 was owned at level 2 but not chosen, so the reset has taken it away.
    EXPECT_EQ(Owned(), (std::vector<std::string>{"ITEM1", "ITEM10", "ITEM21"}));
    EXPECT_EQ(user().playerHP, 3);
    ASSERT_TRUE(Shown(kStart)) << "the reset ends on the chapter select";
    // Starting from here shows that the chapter select left by the reset works, not merely that it
    // is visible.
    ASSERT_TRUE(Click(kStart));
    EXPECT_FALSE(Shown(kStagePanel));
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(LobbyNewRun, EveryItemHasAnEnglishName) {
    StartGame();
    for (const auto& [key, item] : *ItemManager::instance->dicItem) {
        // The check rests on Get handing back the key itself when there is no entry, so a name
        // equal to its key counts as missing.
        EXPECT_NE(engine::Localization::Get(key), key) << key << " has no name";
    }
}
