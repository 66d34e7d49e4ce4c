#pragma once

#include <vector>

#include "game/skills/PassiveEffect.h"

namespace engine {
class GameObject;
}

// The dark ranger's first passive. A basic hit may slow and poison every enemy around the
// victim; a kill may find a Ruby.
class PassiveUndeadSilvanas : public PassiveEffect {
public:
    static constexpr float kRadius = 3.0f;     // around the victim
    static constexpr float kDotTime = 5.0f;
    static constexpr float kSlow = 50.0f;      // the slow's amount
    static constexpr float kPoisonShare = 0.15f;

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);
    void RespondToEventOnKill(AttackInfo& totalDmg);

private:
    std::vector<engine::GameObject*> near_;  // the enemies around the victim, reused
};
