#pragma once

#include <vector>

#include "game/skills/PassiveEffect.h"

namespace engine {
class GameObject;
}

// The lich king's death burst: a basic hit may release a damage zone at his feet, and with
// the third upgrade he heals for every enemy near the passive.
class PassiveUndeadLichKing4 : public PassiveEffect {
public:
    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);

private:
    std::vector<engine::GameObject*> near_;  // the heal's query, reused
};
