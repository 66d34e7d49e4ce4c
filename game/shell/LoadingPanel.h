#pragma once

#include "engine/core/Behaviour.h"

// The overlay shown while another scene loads: Show fades it in, Hide fades it out
// and then hides its object.
class LoadingPanel : public engine::Behaviour {
public:
    float fadeTime = 0.3f;

    void Show();
    void Hide();
};
