#pragma once

#include "engine/core/Copyable.h"

// A unit's debuff procs and its flat move-speed modifier.
class HeroBuffAbillity : public engine::Copyable<HeroBuffAbillity> {
public:
    float moveSpeed = 0.0f;  // added to the computed move speed; skill effects add and take back

    // Called when the unit's battle starts.
    void Init() { moveSpeed = 0.0f; }
};
