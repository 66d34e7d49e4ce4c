#pragma once

#include "game/skills/PassiveEffect.h"

// A kill by its unit may speed up the unit's attacks for a while.
class PassiveEffectGetDamage : public PassiveEffect {
public:
    void OnGameStart() override;
    void RespondToEventOnKill(AttackInfo& totalDmg);
};
