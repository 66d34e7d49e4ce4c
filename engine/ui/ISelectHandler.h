#pragma once

#include "engine/ui/BaseEventData.h"

namespace engine {

// A component that wants to hear when its object becomes the selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine
