#pragma once

#include "engine/ui/BaseEventData.h"

namespace engine {

// A component that wants to hear when its object stops being the selection.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
