#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear when the pointer leaves its object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
