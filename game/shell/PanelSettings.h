#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/shell/PanelBase.h"

// The settings panel: player name, sound volume, language popup and exit.
class PanelSettings : public PanelBase {
public:
    engine::Ref<engine::Slider> sliderBarSoundFx;  // 0 to 100
    engine::Ref<engine::Slider> sliderBarMusic;
    engine::Ref<engine::Image> imageSoundFx;
    engine::Ref<engine::Image> imageMusic;
    const engine::Sprite* eng = nullptr;
    const engine::Sprite* kor = nullptr;
    const engine::Sprite* jpn = nullptr;
    const engine::Sprite* chi1 = nullptr;
    const engine::Sprite* chi2 = nullptr;
    engine::Ref<engine::GameObject> checkEng;
    engine::Ref<engine::GameObject> checkKor;
    engine::Ref<engine::GameObject> checkJpn;
    engine::Ref<engine::GameObject> checkChi1;
    engine::Ref<engine::GameObject> checkChi2;
    engine::Ref<engine::Image> imgLanguge;
    engine::Ref<engine::InputField> userNameField;
    engine::Ref<engine::GameObject> languagePopup;

    // Bound to the slider; the volume follows the slider's value.
    void OnAudioValueChange(float value);
    // Bound to the name field: stores the name under the name popup's rule.
    void EndNameEdit(const std::string& name);
    void PopupLanguage();
    void PopupClose();
    void Exit();

protected:
    void Start() override;
    void OnEnable() override;
};
