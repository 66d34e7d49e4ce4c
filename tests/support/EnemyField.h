#pragma once

#include "engine/core/GameObject.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"

namespace engine::testing {

// Stands in for combat, which this build does not have yet: every living body of every
// registered enemy squad is marked dying, as a kill would leave it.
inline int KillAllEnemies() {
    int killed = 0;
    if (!LegionManager::instance) return 0;
    for (const auto& [number, root] : LegionManager::instance->curRocateHeroEnemy) {
        if (!root) continue;
        engine::Transform& t = root->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            auto* state = t.GetChild(i)->gameObject()->GetComponent<HeroStateControl>();
            if (state && !state->isDying) {
                state->isDying = true;
                ++killed;
            }
        }
    }
    return killed;
}

}  // namespace engine::testing
