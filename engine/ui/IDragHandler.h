#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to follow a drag that began on it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
