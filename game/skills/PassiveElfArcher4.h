#pragma once

#include <string>

#include "game/skills/PassiveEffect.h"

// Every `maxShotCount` + 1 basic shots of the elf archer: faster attacks for a while, with
// its second upgrade also thunder and holy chance.
class PassiveElfArcher4 : public PassiveEffect {
public:
    int shotCount = 0;      // shots since the last burst
    int maxShotCount = 20;  // set in the template

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHitStart(AttackInfo& totalDmg);
    // Reads "maxShotCount" besides the base's fields.
    void ReadTemplate(const EffectFields& fields) override;

private:
    std::string holyName_;  // the second upgrade's buff name + "1", made at battle start
};
