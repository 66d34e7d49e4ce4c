#pragma once

#include "game/skills/PassiveEffect.h"

// Once a battle, when its unit first drops below half its health: the unit takes no damage
// for a while.
class PassiveEffectImmune : public PassiveEffect {
public:
    bool isActived = false;  // it has acted in this battle

    void OnGameStart() override;
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
