#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The priest's aura: 1 s in and then every value4 s, the player's units within 7 of the hero
// (the hero too) gain damage for value2 s, and with the upgrades attack speed, critical
// chance and luck.
class PassivePriest4 : public PassiveEffect {
public:
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kRadius = 7.0f;

    const engine::Template* targetEffect2 = nullptr;  // set in the template: on the hero each pass

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();

    std::vector<HeroAbillity*> allies_;  // the pass's query, reused
};
