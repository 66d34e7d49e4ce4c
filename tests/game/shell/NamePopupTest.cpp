/*
 * Drives the rename popup through its two paths. With no backend login the text in the input field
 * is written to the save data and both HUD labels at once and the popup closes; with a login the
 * confirm button is locked and nothing changes until an answer arrives. The tests play the backend
 * themselves by calling the success and failure callbacks. In both paths the name comes from the
 * input field, not from the argument of ChangeDisplayName.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlayFabSaveData.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/NamePopup.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "tests/support/World.h"

using engine::GameObject;

namespace {

// The save manager, the HUD's two name labels and the popup as the lobby builds it: the
// input field holds the name label, a confirm button and the hidden fail popup.
class NamePopupTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SaveManager* save = nullptr;
    PlayerInfoUpdater* hud = nullptr;
    NamePopup* popup = nullptr;
    engine::InputField* field = nullptr;
    engine::Button* confirm = nullptr;
    GameObject* fail = nullptr;

    static engine::Text* Label(const char* name, engine::Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<engine::Text>();
    }

    void SetUp() override {
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        hud = GameObject::Create("HUD")->AddComponent<PlayerInfoUpdater>();
        hud->userName = Label("Name");
        hud->userNameSetting = Label("NameSetting");

        GameObject* root = GameObject::Create("PopupName");
        popup = root->AddComponent<NamePopup>();
        GameObject* fieldObject = GameObject::Create("NameField", &root->transform());
        field = fieldObject->AddComponent<engine::InputField>();
        popup->userName = Label("Text", &fieldObject->transform());
        // The field and the popup share one label, so the text set on the field is also what
        // popup->userName shows.
        field->textComponent = popup->userName;
        confirm = GameObject::Create("BtnConfirm", &root->transform())->AddComponent<engine::Button>();
        popup->confirmBtn = confirm;
        fail = GameObject::Create("FailPopup", &root->transform());
        fail->SetActive(false);
        popup->failPopup = fail;
        world.Step();
        // Set after the step and before Open, because Open copies the saved name into the field.
        // Clearing isNameSet lets a test see that a rename sets it.
        save->userDataPlayer.userName = "Old Name";
        save->userDataPlayer.isNameSet = false;
        popup->Open();
    }

    const std::string& HudName() const { return hud->userName->text; }
    bool Shown() const { return popup->gameObject()->activeSelf(); }
};

TEST_F(NamePopupTest, OpensWithTheSavedNameAndTakesSixteenCharacters) {
    EXPECT_TRUE(Shown());
    EXPECT_EQ(field->text(), "Old Name");
    EXPECT_EQ(popup->userName->text, "Old Name");
    EXPECT_TRUE(confirm->interactable);
    EXPECT_EQ(field->characterLimit(), NamePopup::kMaxNameLength);
    // Emptied first so that the limit applies to the typed text alone: of the 21 letters from a to
    // u, the first 16 stay, up to p.
    field->SetText("");
    field->Type("abcdefghijklmnopqrstu");
    EXPECT_EQ(field->text(), "abcdefghijklmnop");
}

TEST_F(NamePopupTest, OfflineTheTypedNameIsTakenAtOnceAndThePopupCloses) {
    struct Case {
        const char* typed;
    };
    // No PlayFabSaveData exists in this test, so the offline path is taken. The cases pin down
    // that the name is neither trimmed nor refused when empty.
    for (const Case c : {Case{"Knight"}, Case{"  two  words "}, Case{""}}) {
        // The previous case closed the popup, so it has to be opened again before the next name.
        popup->Open();
        field->SetText(c.typed);
        // The argument differs from the field on purpose: if it were used, the saved name would be
        // "ignored".
        popup->ChangeDisplayName("ignored");
        EXPECT_FALSE(Shown()) << c.typed;
        EXPECT_EQ(save->userDataPlayer.userName, c.typed) << "taken as typed";
        EXPECT_TRUE(save->userDataPlayer.isNameSet);
        EXPECT_EQ(HudName(), c.typed);
        EXPECT_EQ(hud->userNameSetting->text, c.typed);
    }
    EXPECT_FALSE(world.log().Contains(engine::LogType::Error, "name")) << "the popup itself found all it needs";
}

TEST_F(NamePopupTest, LoggedInTheNameWaitsForTheBackendsAnswer) {
    auto* login = GameObject::Create("PlayFab")->AddComponent<PlayFabSaveData>();
    // Gives the new component a step to start in before the test marks it as logged in.
    world.Step();
    login->isLogin = true;
    field->SetText("Lancelot");
    popup->ChangeDisplayName("");
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(confirm->interactable) << "no second send before the answer";
    EXPECT_EQ(save->userDataPlayer.userName, "Old Name");

    // Refused: confirm again, the fail popup over the popup, the name unchanged.
    popup->DisplayNameUpdateFailure("NameNotAvailable");
    EXPECT_TRUE(confirm->interactable);
    EXPECT_TRUE(fail->activeSelf());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(save->userDataPlayer.userName, "Old Name");
    // The labels are written on success alone, so a refused name must not show up here.
    EXPECT_NE(HudName(), "Lancelot");
    popup->CloseFailPopup();
    EXPECT_FALSE(fail->activeSelf());

    // Accepted: the popup closes and the HUD takes the field's name.
    popup->ChangeDisplayName("");
    EXPECT_FALSE(confirm->interactable);
    // The accepted answer does what the offline path does at once: it saves the name, sets
    // isNameSet, updates the HUD and closes the popup, and it also unlocks the button.
    popup->DisplayNameUpdateSuccess("Lancelot");
    EXPECT_TRUE(confirm->interactable);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(save->userDataPlayer.userName, "Lancelot");
    EXPECT_TRUE(save->userDataPlayer.isNameSet);
    EXPECT_EQ(HudName(), "Lancelot");

    // An answer that never came: reopening makes confirm pressable again.
    popup->Open();
    popup->ChangeDisplayName("");
    // Closes while a send is still open. Without a reset in Open, the button would stay locked
    // from the call before.
    popup->Close();
    popup->Open();
    EXPECT_TRUE(confirm->interactable);
}

}  // namespace
