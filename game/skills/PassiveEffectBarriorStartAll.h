#pragma once

#include "game/skills/OneShotPassive.h"

// A bulwark at the start of a battle: 1 s in, every living player unit gains a shield of
// `perlevel1` × the card's level percent of the unit's max HP.
class PassiveEffectBarriorStartAll : public OneShotPassive {
public:
    static constexpr float kDelay = 1.0f;
    static constexpr float kVisualTime = 3.0f;

    void Act() override;

private:
    float Delay() override;
};
