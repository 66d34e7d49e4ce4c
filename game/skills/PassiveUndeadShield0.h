#pragma once

#include "game/skills/PassiveEffect.h"

// The undead shield bearers' passive: at each death the body bursts for a share of its
// health as magic damage around it, wider with the second stat card.
class PassiveUndeadShield0 : public PassiveEffect {
public:
    void Init() override { InitUnitType(); }
    void OnGameStart() override;
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
};
