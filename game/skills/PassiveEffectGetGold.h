#pragma once

#include "game/skills/PassiveEffect.h"

// A kill by its unit may bring the player some gold.
class PassiveEffectGetGold : public PassiveEffect {
public:
    void OnGameStart() override;
    void RespondToEventOnKill(AttackInfo& totalDmg);
};
