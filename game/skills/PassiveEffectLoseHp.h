#pragma once

#include "game/skills/RepeatingPassive.h"

// Life drain: every `value4` seconds (the first after 5 s) each enemy within 7 of the unit
// loses `perlevel1` HP straight off its life, and the unit heals that much per enemy and
// gains `value1` damage per enemy for 10 s.
class PassiveEffectLoseHp : public RepeatingPassive {
public:
    static constexpr float kFirstWait = 5.0f;
    static constexpr float kRange = 7.0f;
    static constexpr float kBuffTime = 10.0f;
    static constexpr float kVisualTime = 5.0f;

    PassiveEffectLoseHp() : RepeatingPassive(FirstWait::Fixed, kFirstWait) {}

private:
    void Pass() override;
};
