#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// From half of value4 on, every value4 s, every living enemy burns and takes a fire hit.
class PassiveEffectAllFire : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    engine::Co StartRo();

    std::vector<HeroAbillity*> enemies_;  // the pass's query, reused
};
