#pragma once

#include "game/skills/OneShotPassive.h"

// A healing spring once a battle: 30 s in, every living player unit heals `perlevel1`.
class PassiveEffectSummonFrozen : public OneShotPassive {
public:
    static constexpr float kDelay = 30.0f;
    static constexpr float kVisualTime = 3.0f;

    void Act() override;

private:
    float Delay() override;
};
