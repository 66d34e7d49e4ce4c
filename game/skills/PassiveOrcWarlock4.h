#pragma once

#include "game/skills/PassiveEffect.h"

// The warlock's fel pit: a basic hit of the warlock may open a pit of magic damage under the
// enemy, lasting longer with the third upgrade.
class PassiveOrcWarlock4 : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
