#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s (the first wait drawn around it) the allies within 10 of its unit gain critical chance for a while.
class PassiveEffectCritical : public RepeatingPassive {
public:
    PassiveEffectCritical() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
};
