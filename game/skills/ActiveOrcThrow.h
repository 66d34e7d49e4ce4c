#pragma once

#include "game/skills/ActiveEffect.h"

// The orc thrower's axe: a zone thrown from the thrower's feet, and luck (and, with the
// upgrades, more luck and critical chance) for the thrower for a while.
class ActiveOrcThrow : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;
};
