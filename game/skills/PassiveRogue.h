#pragma once

#include "game/skills/PassiveEffect.h"

class HeroStateControl;

// The rogue's venom: a basic hit may poison its victim (perlevel1 + the second upgrade's
// chance), with "Passive_Rogue2" a critical hit poisons as well; half the kills pay the value
// of "Passive_Rogue1" in gold.
class PassiveRogue : public PassiveEffect {
public:
    static constexpr float kPoisonTime = 5.0f;
    static constexpr float kKillGoldChance = 50.0f;

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}

    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
    void RespondToEventOnKill(AttackInfo& totalDmg);

private:
    // The poison on the victim, with its sound and hit visual when the template has one.
    void Poison(HeroStateControl& victim);
};
