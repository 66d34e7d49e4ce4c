#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/PanelBase.h"

namespace engine {
class InputField;
}

// The lobby popup where the player chooses a display name. Signed in to the backend, the
// name is sent as the title display name and kept only when the backend accepts it;
// offline it is taken at once. The name reaches the save file at the next save point.
class NamePopup : public PanelBase {
public:
    static inline engine::Ref<NamePopup> instance;  // the last one to wake

    static constexpr int kMaxNameLength = 16;  // characters the input field takes

    // Set by the scene builder.
    engine::Ref<engine::Text> userName;        // the name label; its parent holds the input field
    engine::Ref<engine::Button> confirmBtn;    // bound to ChangeDisplayName
    engine::Ref<engine::GameObject> failPopup;  // shown when the backend refuses the name

    // Makes confirm pressable, opens as every panel does, then fills the field.
    void Open() override;
    // The saved name into the input field and the label.
    void InitPanel();
    // The confirm action. The argument is not used: the name is the input field's text.
    void ChangeDisplayName(const std::string& newName);
    // The backend's answers to the name update.
    void DisplayNameUpdateSuccess(const std::string& displayName);
    void DisplayNameUpdateFailure(const std::string& errorMessage);
    void CloseFailPopup();
    // Hides the popup's own object only; the status bar stays as it is.
    void Close() override;
    // Asks whether the backend client is logged in; nothing else.
    void SetDisplayName(const std::string& displayName);

    // The input field under userName's parent, or null.
    engine::InputField* NameField() const;

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    void SetConfirmPressable(bool pressable);
};
