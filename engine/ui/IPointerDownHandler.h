#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear when the pointer is pressed on its object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
