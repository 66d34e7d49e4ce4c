#pragma once

#include <string>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// The axe thrower's kill frenzy: a kill while no frenzy runs makes the thrower faster on his
// feet and harder hitting for value2 s, with the upgrades also critical damage and thunder.
class PassiveOrcThrow4 : public PassiveEffect {
public:
    static constexpr float kMoveSpeed = 2.0f;
    static constexpr float kVisualSeconds = 1.0f;

    void OnGameStart() override;
    void RespondToEventOnCriHit(AttackInfo& totalDmg);

    // The frenzy's move speed: +2 on the unit, taken back after `time` s.
    engine::Co speed(float time, engine::Ref<HeroStateControl> target);

private:
    // The upgrade buffs' names, settled at the start.
    const std::string* upgradeBuff_[3] = {&kNoName, &kNoName, &kNoName};
    static inline const std::string kNoName;
};
