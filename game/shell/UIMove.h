#pragma once

#include "engine/anim/Sequence.h"
#include "engine/audio/AudioClip.h"
#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// Slides a UI element in from an offset each time it is enabled (or fades its image
// in and out), optionally hiding it again afterwards.
class UIMove : public engine::Behaviour {
public:
    const engine::AudioClip* uiSound = nullptr;
    engine::Vector2 movePos;
    float time = 0.0f;
    engine::Vector2 ori;
    bool isHide = false;
    float fade = 0.0f;
    float fadeIntime = 0.0f;
    float fadeOuttime = 0.0f;
    static inline engine::Sequence sequenceFadeInOut;
    float disableTime = 0.0f;

    void Action();
    void HideAfterMove();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SlideIn();
    engine::Co MoveAndHide();
    engine::Co DisableAfter(float seconds);
};
