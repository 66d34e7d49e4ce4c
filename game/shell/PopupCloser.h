#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Closes a popup when its background is tapped.
class PopupCloser : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popup;       // what a tap hides
    engine::Ref<engine::GameObject> background;  // what is tapped

    void OnBackgroundClick();

protected:
    void Start() override;
};
