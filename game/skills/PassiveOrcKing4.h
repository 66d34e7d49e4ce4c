#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveTotemEffect.h"

// The orc king's healing totems: from 10 s in, every value4 s, a totem squad that heals the
// player's units around it at once and then every few seconds, until its time is up.
class PassiveOrcKing4 : public PassiveTotemEffect {
public:
    static constexpr float kFirstWait = 10.0f;
    static constexpr float kHealRange = 10.0f;

    PassiveOrcKing4() : PassiveTotemEffect(PassiveSteps::TotemStart::AtOnce, &HealAround) {}

    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();
    // One heal pass of a totem: the player's units around it heal.
    static void HealAround(PassiveEffect& effect, HeroStateControl& totem);
};
