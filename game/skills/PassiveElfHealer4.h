#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The elf healer's waves: every few seconds ten pulses that heal the player's units around
// the hero, with its second upgrade also hitting the enemies there.
class PassiveElfHealer4 : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // the wave's visual

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void ReadTemplate(const EffectFields& fields) override;

private:
    // The repeating loop of the waves (named after the event it once answered).
    engine::Co OnDie();
    engine::Co HealWave();

    std::vector<HeroAbillity*> units_;  // a pulse's query, reused
};
