#pragma once

#include "game/skills/ShotCountPassive.h"

// Every few basic shots of its unit (the first shot past `maxShotCount` that has a target):
// an extra blow of fixed magic damage on the unit's target.
class PassiveEffectThreeAttack : public ShotCountPassive {
public:
    PassiveEffectThreeAttack() : ShotCountPassive(3) {}

    void RespondToEventOnBaseHitStart(AttackInfo& totalDmg) override;
};
