#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// A healing spring once a battle: 30 s in, every living player unit heals `perlevel1`.
class PassiveEffectSummonFrozen : public PassiveEffect {
public:
    static constexpr float kDelay = 30.0f;
    static constexpr float kVisualTime = 3.0f;

    void OnGameStart() override;
    // The heals themselves, without the wait.
    void Act();

private:
    engine::Co StartRo();

    std::vector<HeroAbillity*> allies_;  // for the one pass
};
