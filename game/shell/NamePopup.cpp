/*
 * Runs the display-name popup: Open fills the input field from the save, and ChangeDisplayName
 * reads the typed text back from that field. Signed out, the name goes straight to the HUD and the
 * popup closes. Signed in, confirm is locked and the name is taken only in
 * DisplayNameUpdateSuccess, while DisplayNameUpdateFailure unlocks confirm and leaves the name
 * alone. Both successful routes hand the name to PlayerInfoUpdater.
 */
#include "game/shell/NamePopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "game/foundation/PlayFabSaveData.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/PlayerInfoUpdater.h"

void NamePopup::Start() {
    if (engine::InputField* field = NameField()) field->SetCharacterLimit(kMaxNameLength);
}

engine::InputField* NamePopup::NameField() const {
    // The field is reached through the label, whose parent carries it, so moving the label in the
    // hierarchy breaks the lookup. Callers must handle null.
    engine::Text* label = userName.get();
    if (!label) return nullptr;
    engine::Transform* parent = label->transform().parent();
    return parent ? parent->gameObject()->GetComponent<engine::InputField>() : nullptr;
}

void NamePopup::SetConfirmPressable(bool pressable) {
    if (confirmBtn) confirmBtn->interactable = pressable;
}

void NamePopup::Open() {
    // Confirm may still be locked from an earlier sign-in attempt; without this the popup would
    // reopen with a dead button.
    SetConfirmPressable(true);
    PanelBase::Open();
    InitPanel();
}

void NamePopup::InitPanel() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The name popup opens without a save manager; its field stays as it was.");
        return;
    }
    const std::string& name = save->userDataPlayer.userName;
    if (engine::InputField* field = NameField()) {
        // With rich text off, markup typed into a name shows as plain characters instead of
        // styling the text.
        if (engine::Text* shown = field->textComponent.get()) shown->richText = false;
        // Filling in the saved name is not an edit by the player, so the field's change listeners
        // are not told.
        field->SetTextWithoutNotify(name);
    }
    if (userName) {
        userName->richText = false;
        userName->text = name;
    }
}

void NamePopup::ChangeDisplayName(const std::string& /*newName*/) {
    engine::InputField* field = NameField();
    if (!field) {
        engine::Debug::LogError("The name popup has no input field; the name stays as it was.");
        return;
    }
    const std::string name = field->text();
    if (PlayFabSaveData::IsClientLoggedIn()) {
        // Confirm stays unpressable until the backend answers.
        SetConfirmPressable(false);
        // TODO(Backend): send the title display-name update with `name`; its answer calls
        // DisplayNameUpdateSuccess or DisplayNameUpdateFailure on this popup.
        return;
    }
    PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get();
    // Both objects must exist before the HUD is called; if either is missing the old name stands,
    // yet the popup still closes.
    if (hud && SaveManager::instance) {
        hud->UpdateName(name);
    } else {
        engine::Debug::LogError("The name cannot be taken without the player HUD and the save manager; it stays as it was.");
    }
    Close();
}

void NamePopup::DisplayNameUpdateSuccess(const std::string& /*displayName*/) {
    SetConfirmPressable(true);
    // Close only deactivates the object, so the field and its typed text can still be read below.
    Close();
    // The HUD takes the name as typed, as the offline path does.
    engine::InputField* field = NameField();
    PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get();
    if (field && hud && SaveManager::instance) {
        hud->UpdateName(field->text());
    } else {
        engine::Debug::LogError("The accepted name cannot be shown without the name field, the player HUD and the save manager.");
    }
}

void NamePopup::DisplayNameUpdateFailure(const std::string& errorMessage) {
    // The popup stays open with the typed text in place, so the player can change it and confirm
    // again.
    SetConfirmPressable(true);
    engine::Debug::Log("The backend refused the display name: " + errorMessage);
    if (failPopup) failPopup->SetActive(true);
}

void NamePopup::CloseFailPopup() {
    if (failPopup) failPopup->SetActive(false);
}

void NamePopup::Close() { gameObject()->SetActive(false); }

void NamePopup::SetDisplayName(const std::string& /*displayName*/) {
    // The answer is not used.
    (void)PlayFabSaveData::IsClientLoggedIn();
}
