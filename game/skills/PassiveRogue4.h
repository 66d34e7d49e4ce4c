#pragma once

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

class HeroStateControl;

// The rogue's extra daggers: each hit of the hero (basic, skill or area) may throw a dagger
// at its victim 0.2 s later (value1, plus the third upgrade against a poisoned victim), and
// after one a second 0.5 s later (the second upgrade's chance).
class PassiveRogue4 : public PassiveEffect {
public:
    static constexpr float kFirstDagger = 0.2f;
    static constexpr float kSecondDagger = 0.5f;

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}

    void RespondToEventOnBaseHit(AttackInfo& totalDmg);

private:
    // One dagger at the target after `time` s, while the hero and the target stand.
    engine::Co shoot(float time, engine::Ref<HeroStateControl> target);
};
