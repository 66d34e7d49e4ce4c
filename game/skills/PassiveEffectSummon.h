#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

namespace engine {
class GameObject;
}

// A summoned squad early in a battle: after 2 to 4 s, while the unit stands, one squad of
// the card's unit (`valuetype`) at grade `perlevel1` on the first free cell of its type.
class PassiveEffectSummon : public PassiveEffect {
public:
    static constexpr float kEarliest = 2.0f;
    static constexpr float kLatest = 4.0f;

    void OnGameStart() override;
    // The summon itself, without the wait: the new squad, or null when none was placed.
    engine::GameObject* Act();

private:
    engine::Co StartRo();
};
