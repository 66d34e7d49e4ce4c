#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The thunder tanker's aura: every few seconds armour (and, with its second upgrade, block)
// for the player's units around the hero, the hero among them.
class PassiveElfThunderTanker : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // the hero's glow at each pass

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Co OnGameStartCoroutine();

    std::vector<HeroAbillity*> allies_;  // the pass's query, reused
};
