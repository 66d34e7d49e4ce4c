#pragma once

#include "game/skills/PassiveEffect.h"

// The second orc archers' passive: a basic hit may bounce on to the farthest other enemy
// within 10 of the one it hit.
class PassvieOrcArcher1 : public PassiveEffect {
public:
    void Init() override { InitUnitType(); }
    void OnGameStart() override;
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
