#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear when a drag that began on its object ends.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
