#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear when a press that began on its object ends.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
