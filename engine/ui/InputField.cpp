/*
 * Keeps the text of a one-line entry and the edit running on it. Changes of the text go through
 * SetTextInternal, which validates, shortens, stores, shows and then reports them. Presses,
 * selection and Type lead to ActivateInputField; deselection, disabling and CancelEdit lead to
 * DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte length of the first `characters` characters of `s`.
size_t PrefixBytes(std::string_view s, int characters) {
    // Stops at the first byte of the character after the last one wanted, so trailing bytes stay
    // with their character. For "aéb" and 2 the result is 3: one byte for a, two for é.
    size_t i = 0;
    int count = 0;
    while (i < s.size()) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            if (count == characters) break;
            ++count;
        }
        ++i;
    }
    return i;
}

// The characters of `s`, one string each.
std::vector<std::string_view> Characters(std::string_view s) {
    // The views point into the caller's bytes, which must outlive them. Empty input gives an empty
    // list.
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 1; i <= s.size(); ++i) {
        if (i == s.size() || !IsContinuation(static_cast<unsigned char>(s[i]))) {
            out.push_back(s.substr(start, i - start));
            start = i;
        }
    }
    return out;
}

// A one-line field takes no control characters (new lines, tabs, delete).
bool Typeable(std::string_view ch) {
    if (ch.size() != 1) return true;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    return c >= 0x20 && c != 0x7F;
}

}  // namespace

int InputField::CharacterCount(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(),
                                          [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && CharacterCount(text_) > characterLimit_) SetText(text_);
}

void InputField::SetTextInternal(std::string_view value, bool sendCallback) {
    // Whatever arrives (typed, pasted, set), handlers only ever see valid UTF-8.
    std::string next = ValidUtf8(value);
    if (characterLimit_ > 0) next.resize(PrefixBytes(next, characterLimit_));
    // Setting an equal text runs no callback, which also stops the recursion when a listener sets
    // the same text again.
    if (next == text_) return;
    text_ = std::move(next);
    UpdateLabel();
    // Runs last, so a listener that reads or sets the text finds the field and its label already
    // up to date.
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) label->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // A press can reach this more than once, through OnSelect and OnPointerDown. The focus check
    // keeps the later call from overwriting the text CancelEdit restores.
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that ends the edit again does not run onEndEdit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::CancelEdit() {
    if (!focused_) return;
    // Restored before the edit ends, so onEndEdit receives the original text.
    SetText(originalText_);
    DeactivateInputField();
}

bool InputField::Type(std::string_view utf8) {
    if (readOnly) return false;
    if (!focused_) {
        Select();
        ActivateInputField();
    }
    if (!focused_) return false;
    for (std::string_view ch : Characters(utf8)) {
        if (!focused_) break;  // a listener ended the edit
        if (!Typeable(ch)) continue;
        if (characterLimit_ > 0 && CharacterCount(text_) >= characterLimit_) break;
        // Starts from the present text each time, since a listener may have rewritten it after the
        // last character.
        std::string next = text_;
        next += ch;
        SetText(next);
    }
    // True means the field had focus to type into; characters may still have been skipped or
    // stopped by the limit.
    return true;
}

void InputField::Backspace() {
    if (!focused_ || readOnly || text_.empty()) return;
    // Walks back from the last byte to the character's first byte. For "aé" cut goes from 2 to 1,
    // leaving "a".
    size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    SetText(std::string_view(text_).substr(0, cut));
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || readOnly) return;
    ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (!readOnly) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
