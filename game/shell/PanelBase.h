#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// Base of the lobby's panels and many popups: one way to open (status bar, open sound,
// slide-in, back-key registration, show) and one way to close (default status bar, hide).
class PanelBase : public engine::Behaviour {
public:
    engine::Vector2 movePos{0.0f, 0.0f};  // anchored position it slides in from; zero = no slide
    bool isBackBtn = true;                // Open registers Close with the back key
    bool isGemStatus = true;              // status bar entries shown while open
    bool isGoldStatus = true;
    bool isDiaStatus = true;
    bool isSteelStatus = true;
    bool isOpenSound = true;

    virtual void Open();
    virtual void Close();
    virtual void ClosePopup();

    static constexpr float kSlideTime = 0.3f;
};
