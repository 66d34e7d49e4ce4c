#pragma once

#include "game/skills/PassiveEffect.h"

// Every `maxShotCount` + 1 basic shots of its living unit: faster attacks for a while.
class PassiveEffectThreeAttack2 : public PassiveEffect {
public:
    int shotCount = 0;      // shots since the last burst
    int maxShotCount = 20;  // set in the template

    void OnGameStart() override;
    void RespondToEventOnBaseHitStart(AttackInfo& totalDmg);
    // Reads "maxShotCount" besides the base's fields.
    void ReadTemplate(const EffectFields& fields) override;
};
