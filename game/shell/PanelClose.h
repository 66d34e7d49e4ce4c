#pragma once

#include "engine/core/Behaviour.h"

// The target of a popup's close control: plays the popup sound when shown and hides its
// own object on ClosePanel (neither the status bar nor the back-key stack is touched).
class PanelClose : public engine::Behaviour {
public:
    void ClosePanel();

protected:
    void OnEnable() override;
};
