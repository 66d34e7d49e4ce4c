#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class EventSystem;

// What a UI event handler is told: the event system that sent it and its selection.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    Ref<EventSystem> eventSystem;
    // A handler may mark the event as used; later handlers can look.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
