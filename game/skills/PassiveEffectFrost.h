#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s the enemies within 5 of its unit are frozen for 3 s and take a skill hit.
class PassiveEffectFrost : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // set in the template

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();

    std::vector<HeroAbillity*> enemies_;  // the pass's query, reused
};
