#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// A quake once a battle: after 10 to 60 s every living enemy takes a hit of half the unit's
// damage (magic 20) and is stunned for `value4` seconds.
class PassiveEffectAllStun : public PassiveEffect {
public:
    static constexpr float kEarliest = 10.0f;
    static constexpr float kLatest = 60.0f;

    void OnGameStart() override;
    // The strike itself, without the wait.
    void Act();

private:
    engine::Co StartRo();

    std::vector<HeroAbillity*> enemies_;  // for the one strike
};
