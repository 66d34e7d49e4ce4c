#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that wants to hear when the pointer enters its object.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
