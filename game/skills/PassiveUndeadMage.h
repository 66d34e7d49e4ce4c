#pragma once

#include "game/skills/PassiveEffect.h"

// The undead mage's frost: every basic hit on a living victim leaves a damage zone at it,
// sized by the second upgrade, freezing on the first upgrade's chance.
class PassiveUndeadMage : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
