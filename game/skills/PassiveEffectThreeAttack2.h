#pragma once

#include "game/skills/ShotCountPassive.h"

// Every `maxShotCount` + 1 basic shots of its living unit: faster attacks for a while.
class PassiveEffectThreeAttack2 : public ShotCountPassive {
public:
    PassiveEffectThreeAttack2() : ShotCountPassive(20) {}

    void RespondToEventOnBaseHitStart(AttackInfo& totalDmg) override;
};
