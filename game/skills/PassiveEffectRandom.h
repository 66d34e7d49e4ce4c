#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s (the first wait drawn around it) its unit gains one of six stats, drawn
// anew each time, for a while.
class PassiveEffectRandom : public RepeatingPassive {
public:
    PassiveEffectRandom() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
};
