#pragma once

#include "game/skills/PassiveEffect.h"

// Once a battle, when its unit first drops below half its health: the unit is healed to full
// and gets a small shield.
class PassiveEffectFullHeal : public PassiveEffect {
public:
    bool isActived = false;  // it has acted in this battle

    void OnGameStart() override;
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
