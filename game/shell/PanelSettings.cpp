/*
 * Moves the player name and sound volume between the save record's fields and the panel's widgets.
 * OnEnable reloads the widgets each time the panel is shown, and the edit handlers write back to
 * the record in memory.
 */
#include "game/shell/PanelSettings.h"

#include "game/foundation/SaveManager.h"
#include "game/shell/PlayerName.h"

void PanelSettings::Start() {
    if (userNameField) userNameField->SetCharacterLimit(PlayerName::kMaxLength);
}

void PanelSettings::OnEnable() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    if (userNameField) {
        // Markup typed into a name shows as plain characters.
        if (engine::Text* label = userNameField->textComponent.get()) label->richText = false;
        userNameField->SetTextWithoutNotify(save->userDataPlayer.userName);
    }
    // The record holds the volume as a fraction and the slider as a percentage: 0.35 shows as 35,
    // and OnAudioValueChange turns 35 back into 0.35.
    if (sliderBarSoundFx) sliderBarSoundFx->SetValue(save->audioValume * 100.0f);
}

void PanelSettings::OnAudioValueChange(float /*value*/) {
    if (SaveManager::instance && sliderBarSoundFx) SaveManager::instance->audioValume = sliderBarSoundFx->value() * 0.01f;
}

void PanelSettings::EndNameEdit(const std::string& name) {
    if (!SaveManager::instance) return;
    const std::string cleaned = PlayerName::Clean(name);
    SaveManager::instance->userDataPlayer.userName = cleaned;
    // Writes the cleaned name back, so the field shows exactly what was stored.
    if (userNameField) userNameField->SetTextWithoutNotify(cleaned);
}

void PanelSettings::PopupLanguage() {
    if (languagePopup) languagePopup->SetActive(true);
}

void PanelSettings::PopupClose() {
    if (languagePopup) languagePopup->SetActive(false);
}

void PanelSettings::Exit() {
    if (SaveManager::instance) SaveManager::instance->SaveAndExit();
}
