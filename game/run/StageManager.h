#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/data/SingleModeData.h"

// The stages of a run. It holds the single-mode stage table, one row per stage mode,
// indexed by the player's `curSelectMode`.
class StageManager : public engine::Behaviour {
public:
    static inline engine::Ref<StageManager> instance;  // the first to wake keeps it

    const SingleMode* singleMode = nullptr;  // set by the scene builder

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};
