#pragma once

#include "game/skills/RepeatingPassive.h"

// From 5 s on, every value4 s, the allies within 10 of its unit gain life steal for a while.
class PassiveEffectGetBlood : public RepeatingPassive {
public:
    PassiveEffectGetBlood() : RepeatingPassive(FirstWait::Fixed, 5.0f) {}

private:
    void Pass() override;
};
