#pragma once

#include "game/skills/PassiveEffect.h"

// Every few basic shots of its unit (the first shot past `maxShotCount` that has a target):
// a holy strike on the unit's target.
class PassiveEffectHoly : public PassiveEffect {
public:
    int shotCount = 0;     // shots since the last strike
    int maxShotCount = 3;  // set in the template

    void OnGameStart() override;
    void RespondToEventOnBaseHitStart(AttackInfo& totalDmg);
    // Reads "maxShotCount" besides the base's fields.
    void ReadTemplate(const EffectFields& fields) override;
};
