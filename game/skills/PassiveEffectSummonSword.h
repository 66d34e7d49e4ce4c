#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s its unit gains a shield.
class PassiveEffectSummonSword : public RepeatingPassive {
public:
    PassiveEffectSummonSword() : RepeatingPassive(FirstWait::Period) {}

private:
    void Pass() override;
};
