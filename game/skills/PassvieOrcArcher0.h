#pragma once

#include "game/skills/PassiveEffect.h"

// The first orc archers' passive: a basic hit may set off a zone at the enemy.
class PassvieOrcArcher0 : public PassiveEffect {
public:
    void Init() override { InitUnitType(); }
    void OnGameStart() override;
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
