#pragma once

#include "game/skills/PassiveEffect.h"

// The fire mage's blast: each basic hit of the hero, on a chance of perlevel1 + the second
// upgrade's value, blasts a damage zone from the hero towards its target (AD adfactor × the
// first upgrade's multiplier); with the third upgrade the hero also heals that percent of its
// most HP. Does nothing without its zone template.
class PassiveHumanFireMage4 : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
