#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/skills/PassiveEffect.h"

class HeroAbillity;
class HeroStateControl;

// The fire mage's bolts: every value4 − the second upgrade's value seconds a bolt at the
// hero's target, and half a second later bolts at up to value2 + the first upgrade's value
// burning enemies, picked at random. A skill or area hit of the hero on a frozen or burning
// victim may add a bonus hit (the cards "Passive_HumanFireMage4_3" and "Passive_HumanFireMage1"
// give the chances; their rows' value2 the damage).
class PassiveHumanFireMage : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // visual of the bonus hit on a frozen victim
    const engine::Template* targetEffect3 = nullptr;  // visual of the bonus hit on a burning victim

    void ReadTemplate(const EffectFields& fields) override;
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    // On each skill or area hit of the hero (despite its name).
    void RespondToEventOnKill(AttackInfo& totalDmg);

private:
    engine::Co OnGameStartCoroutine();
    engine::Co shoot(float time, engine::Ref<HeroStateControl> target);
    // The bonus hit of a card row's value2 on the victim, with its sound and visual.
    void BonusHit(const CardData& row, HeroStateControl& victim, const engine::Template* visual, bool secondSound);

    std::vector<HeroAbillity*> burning_;  // the pass's candidates, reused
};
