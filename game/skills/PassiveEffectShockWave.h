#pragma once

#include "game/skills/RepeatingPassive.h"

// A shock wave from the unit: every `value4` seconds (the first after a random share of it)
// the enemies within upgrade 3's value + 5 are knocked back and take a hit of half the unit's
// damage.
class PassiveEffectShockWave : public RepeatingPassive {
public:
    static constexpr float kBaseRange = 5.0f;
    static constexpr float kHitFactor = 0.5f;
    static constexpr float kKnockTime = 0.3f;
    static constexpr float kKnockDistance = 3.0f;
    static constexpr float kVisualTime = 5.0f;

    PassiveEffectShockWave() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
};
