#pragma once

#include "game/skills/PassiveEffect.h"

// The undead mage's second passive. Its card acts through the unit's own reaction to
// falling below half health (any unit of the army while the card is held); the effect
// itself only listens.
class PassiveUndeadMage4 : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {}
};
