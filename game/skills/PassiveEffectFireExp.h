#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s (the first wait drawn around it) its unit deals more damage for a while.
class PassiveEffectFireExp : public RepeatingPassive {
public:
    PassiveEffectFireExp() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
};
