#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s (the first wait drawn around it) the allies within 10 of its unit gain a shield.
class PassiveEffectBuffAll : public RepeatingPassive {
public:
    PassiveEffectBuffAll() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
};
