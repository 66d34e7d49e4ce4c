#pragma once

#include "game/skills/RepeatingPassive.h"

// Every value4 s (the first wait drawn around it) its unit runs faster and gains whirlwind
// chance for value1 s.
class PassiveEffectTornaldo : public RepeatingPassive {
public:
    PassiveEffectTornaldo() : RepeatingPassive(FirstWait::Random) {}

private:
    void Pass() override;
    // 2 more move speed on the unit for `time` s; stops with the effect.
    engine::Co speed(float time, engine::Ref<HeroStateControl> target);
};
