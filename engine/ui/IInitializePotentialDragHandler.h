#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear, at the press, that a drag may follow (it may switch
// the drag threshold off to follow the pointer at once).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
