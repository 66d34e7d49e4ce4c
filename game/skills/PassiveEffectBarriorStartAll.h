#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// A bulwark at the start of a battle: 1 s in, every living player unit gains a shield of
// `perlevel1` × the card's level percent of the unit's max HP.
class PassiveEffectBarriorStartAll : public PassiveEffect {
public:
    static constexpr float kDelay = 1.0f;
    static constexpr float kVisualTime = 3.0f;

    void OnGameStart() override;
    // The shields themselves, without the wait.
    void Act();

private:
    engine::Co StartRo();

    std::vector<HeroAbillity*> allies_;  // for the one pass
};
