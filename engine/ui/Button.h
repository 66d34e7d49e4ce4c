#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A push button: a click on it (press and release over it) runs `onClick` when the
// button is active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    // Runs the click when the button is active and interactable.
    void Press();
};

}  // namespace engine
