#pragma once

#include "game/skills/ActiveEffect.h"

// The priest's prayer: every living player unit is healed by a share of its health, shielded
// with the second upgrade and takes less damage for 7 s with the third.
class ActivePriest : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;
};
