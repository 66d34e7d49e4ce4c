#pragma once

#include "game/skills/PassiveEffect.h"

// The orc king's blast: a basic hit of the king may blast a shock wave toward his target,
// likelier while he is in orc blood, now and then a crushing one of half as much again.
class PassiveOrcKing : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
