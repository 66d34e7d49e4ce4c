#pragma once

#include "game/skills/RepeatingPassive.h"

// A burning aura: every `value4` seconds the enemies within 5 of the unit take a magic hit of
// `perlevel1`, each under a flame.
class PassiveEffectImol : public RepeatingPassive {
public:
    static constexpr float kRange = 5.0f;
    static constexpr float kHitFactor = 0.5f;
    static constexpr float kVisualTime = 5.0f;

    PassiveEffectImol() : RepeatingPassive(FirstWait::Period) {}

private:
    void Pass() override;
};
