#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// From 5 s on, every value4 s, the allies within 10 of its unit gain life steal for a while.
class PassiveEffectGetBlood : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // set in the template

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();

    std::vector<HeroAbillity*> allies_;  // the pass's query, reused
};
