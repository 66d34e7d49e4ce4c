#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s (the first wait drawn around it) the allies within 10 of its unit are healed.
class PassiveEffectBuffAll2 : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();

    std::vector<HeroAbillity*> allies_;  // the pass's query, reused
};
