#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear when a drag that began on its object starts moving.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
