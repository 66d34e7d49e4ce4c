#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A one-line text entry. Pressing it (or selecting it) starts an edit; typed characters
// are appended while it has focus, Backspace removes the last one, Return (or Keypad
// Enter) ends the edit, Escape ends it restoring the text it had when the edit began, and
// moving the selection away ends it too. Ending an edit runs onEndEdit with the text.
// characterLimit (0 = none) counts characters, not bytes: text is UTF-8 and is never cut
// inside a character. onValueChanged runs on every change of the text.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    bool readOnly = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(std::string_view value) { SetTextInternal(value, false); }
    int characterLimit() const { return characterLimit_; }
    // Also shortens the present text to the new limit.
    void SetCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // As the player would: focuses the field (when it is active, interactable and not
    // read-only) and types the characters one by one; false when it could not type.
    bool Type(std::string_view utf8);
    void Backspace();
    // Ends the edit (runs onEndEdit) if the field has focus.
    void EndEdit() { DeactivateInputField(); }
    // Ends the edit putting back the text the edit began with.
    void CancelEdit();

    // The number of characters in a UTF-8 text.
    static int CharacterCount(std::string_view utf8);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void SetTextInternal(std::string_view value, bool sendCallback);
    void UpdateLabel();

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
