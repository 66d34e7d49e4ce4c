#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Base of a scene's controller: the first to wake is the shared one, and every one
// that wakes becomes the play controller's current controller.
class CtrBase : public engine::Behaviour {
public:
    static inline engine::Ref<CtrBase> instance;

protected:
    void Awake() override;
};
