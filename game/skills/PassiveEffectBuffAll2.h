#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s (the first wait drawn around it) the allies within 10 of its unit are healed.
class PassiveEffectBuffAll2 : public RepeatingPassive {
public:
    PassiveEffectBuffAll2() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
};
