#pragma once

#include "game/skills/RepeatingPassive.h"

// A plague cloud from the unit: every `value4` seconds (the first after a random share of it)
// the enemies within upgrade 3's value + 5 are poisoned for 5 s, each tick 15 % of the unit's
// damage raised by its poison bonus.
class PassiveEffectShockWave2 : public RepeatingPassive {
public:
    static constexpr float kBaseRange = 5.0f;
    static constexpr float kPoisonTime = 5.0f;
    static constexpr float kPoisonShare = 0.15f;
    static constexpr float kVisualTime = 5.0f;

    PassiveEffectShockWave2() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
};
