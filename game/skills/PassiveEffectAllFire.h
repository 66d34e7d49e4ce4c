#pragma once

#include "game/skills/RepeatingPassive.h"

// From half of value4 on, every value4 s, every living enemy burns and takes a fire hit.
class PassiveEffectAllFire : public RepeatingPassive {
public:
    PassiveEffectAllFire() : RepeatingPassive(FirstWait::HalfPeriod) {}

private:
    void Pass() override;
};
