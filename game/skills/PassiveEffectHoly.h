#pragma once

#include "game/skills/ShotCountPassive.h"

// Every few basic shots of its unit (the first shot past `maxShotCount` that has a target):
// a holy strike on the unit's target.
class PassiveEffectHoly : public ShotCountPassive {
public:
    PassiveEffectHoly() : ShotCountPassive(3) {}

    void RespondToEventOnBaseHitStart(AttackInfo& totalDmg) override;
};
