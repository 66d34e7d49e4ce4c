#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The castle's decoration: scene objects switched on and off by castle level.
class Castle : public engine::Behaviour {
public:
    // One decoration level: from `lv` on, `obj` shows and `disableObj` hides.
    struct CastleObj {
        int lv = 0;
        std::vector<engine::Ref<engine::GameObject>> obj;
        std::vector<engine::Ref<engine::GameObject>> disableObj;
    };

    static inline engine::Ref<Castle> instance;  // the first to wake keeps it

    int castleLv = 0;  // the level whose decoration shows; set in the scene
    std::vector<CastleObj> ListCastleObj;

    // Hides every entry's objects, shows those of the reached entries, then hides every
    // reached entry's disableObj (so a disabled object ends hidden whoever shows it).
    void ActivateObjectsBasedOnLevel();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void Start() override { ActivateObjectsBasedOnLevel(); }
};
