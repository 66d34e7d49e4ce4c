#pragma once

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"

// Plays the open animation of a UI element when it is enabled, and the close one
// (then hides the element) on CloseAnim.
class UIAnimation : public engine::Behaviour {
public:
    void CloseAnim();

protected:
    void OnEnable() override;

private:
    engine::Co ResetOpen();
    engine::Co CloseSequence();
};
