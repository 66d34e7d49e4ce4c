#pragma once

#include "game/skills/PassiveEffect.h"

// The orc mages' passive: a basic hit may leave a burning zone at the enemy, longer with the
// second stat card.
class PassiveOrcMage0 : public PassiveEffect {
public:
    void Init() override { InitUnitType(); }
    void OnGameStart() override;
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
