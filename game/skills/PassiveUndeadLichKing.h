#pragma once

#include "game/skills/PassiveEffect.h"

// The lich king's first passive. A basic hit may drain the victim: the king heals a share of
// his most health and the victim takes as much (plus a flat amount) as physical damage. A
// kill may add 1 to his damage bonus until his stats are next rebuilt.
class PassiveUndeadLichKing : public PassiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // the visual at the king on a growth; from the template

    void ReadTemplate(const EffectFields& fields) override;
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
    void RespondToEventOnKill(AttackInfo& totalDmg);
};
