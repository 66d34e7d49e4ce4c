#pragma once

#include "game/skills/PassiveEffect.h"

class AttackInfo;

// A passive that counts its unit's basic shots (a double shot as one of its own, a shot without
// a target too) and acts on a shot past `maxShotCount`; the class says what that shot does and
// when the count starts again.
class ShotCountPassive : public PassiveEffect {
public:
    int shotCount = 0;  // shots since the last action
    int maxShotCount;   // set in the template

    // Hooks RespondToEventOnBaseHitStart to the unit's basic shots.
    void OnGameStart() override;
    virtual void RespondToEventOnBaseHitStart(AttackInfo& totalDmg) = 0;
    // Reads "maxShotCount" besides the base's fields.
    void ReadTemplate(const EffectFields& fields) override;

protected:
    explicit ShotCountPassive(int defaultMaxShotCount) : maxShotCount(defaultMaxShotCount) {}

    // Counts the shot; past the max, the unit the source aims at, else null (no target yet, or
    // a castle block: the count goes on).
    HeroStateControl* CountShotAtTarget();
};
