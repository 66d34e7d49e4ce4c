#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// The orc king's healing totems: from 10 s in, every value4 s, a totem squad that heals the
// player's units around it at once and then every few seconds, until its time is up.
class PassiveOrcKing4 : public PassiveEffect {
public:
    static constexpr float kFirstWait = 10.0f;
    static constexpr float kHealRange = 10.0f;

    void OnGameStart() override;

    engine::Co Die(float time, engine::Ref<HeroStateControl> target);
    engine::Co TotemAttack(float time, engine::Ref<HeroStateControl> target);

private:
    engine::Co OnGameStartCoroutine();
    // One heal pass of a totem: the player's units around it heal.
    static void HealAround(PassiveEffect& effect, HeroStateControl& totem);

    std::vector<HeroStateControl*> totems_;  // the pass's new totems, reused
    bool warned_ = false;                    // a missing totem unit is told once a battle
};
