#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The demon hunter's second passive: a basic hit may turn the hero into the demon (the
// active transformation's buffs); while transformed each basic hit heals it instead.
class PassiveElfDemonHunter4 : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // the demon form worn on the back

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void ReadTemplate(const EffectFields& fields) override;
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
    void ChangeFrom(float time);

private:
    // The hero shrinks back after the transformation's time.
    engine::Co OnGameStartCoroutine(float time);
};
