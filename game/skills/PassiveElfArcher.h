#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The elf archer's volley: each basic shot may loose a few extra arrows at the first enemy
// in reach, 0.05 s apart.
class PassiveElfArcher : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHitStart(AttackInfo& totalDmg);

private:
    engine::Co Shoot();

    std::vector<HeroAbillity*> enemies_;  // the volley's query, reused
};
