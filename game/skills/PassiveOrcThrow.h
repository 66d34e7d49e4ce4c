#pragma once

#include <string>

#include "game/skills/PassiveEffect.h"

// The axe thrower's hit counter: every (value4 + 1)th hit that sets off on-hit reactions (not
// damage over time) gives a burst of attack speed, with the second upgrade thunder too; and
// with its third card each basic hit heals the thrower a little.
class PassiveOrcThrow : public PassiveEffect {
public:
    int criticalCount = 0;  // qualifying hits since the last burst

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnCriHit(AttackInfo& totalDmg);
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);

private:
    const std::string* thunderBuff_ = &kNoName;  // the second upgrade's buff name, settled at the start
    static inline const std::string kNoName;
};
