#pragma once

#include "game/skills/Potion.h"

// The shield potion: one player unit after another, 0.2 s apart, gets its visuals and
// ReduceDmg + 100 for the row's `perlevel1` seconds.
class PotionImmune : public Potion {
public:
    static constexpr float kReduceDmg = 100.0f;

    void ActiveEffectAtStart() override;
};
