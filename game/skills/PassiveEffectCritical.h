#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s (the first wait drawn around it) the allies within 10 of its unit gain critical chance for a while.
class PassiveEffectCritical : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // set in the template

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();

    std::vector<HeroAbillity*> allies_;  // the pass's query, reused
};
