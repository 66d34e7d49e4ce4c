#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// A hero's passive on a timer that works while the hero aims at something: after a period,
// passes one period apart; a pass ends the sequence when the hero is gone, waits 1 s while the
// hero has no target, ends it when the hero is dying, and otherwise acts. A class names its
// period and writes its pass.
class AimingHeroPassive : public PassiveEffect {
public:
    static constexpr float kNoTargetWait = 1.0f;

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}

protected:
    // The seconds before the first pass and between passes (floored as PassiveSteps::Period).
    virtual float PeriodSeconds() const = 0;
    // The start of every pass, before the hero is looked at (the waiting passes too).
    virtual void PassStart() {}
    // One pass of a living hero with a target; answers the seconds until the next pass.
    virtual float Pass(float period) = 0;

private:
    engine::Co OnGameStartCoroutine();
};
