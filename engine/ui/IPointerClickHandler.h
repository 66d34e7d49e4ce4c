#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear when its object is clicked (pressed and released on it).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
