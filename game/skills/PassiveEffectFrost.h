#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s the enemies within 5 of its unit are frozen for 3 s and take a skill hit.
class PassiveEffectFrost : public RepeatingPassive {
public:
    PassiveEffectFrost() : RepeatingPassive(FirstWait::Period) {}

private:
    void Pass() override;
};
