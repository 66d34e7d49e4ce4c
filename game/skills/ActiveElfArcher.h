#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/skills/ActiveEffect.h"

class AOEDamage;

// The elf archer's skill-shot impact: strengthens the zone the shot armed, widens its box
// and, with the third upgrade, makes it stun.
class ActiveElfArcher : public ActiveEffect {
public:
    engine::Ref<AOEDamage> aoeDamage;  // the zone on the same template

    void ActiveEffectAtStart() override;
    void ReadTemplate(const EffectFields& fields) override;

private:
    engine::Vector3 boxSize_;  // the zone box's size as the template made it
    bool hasBox_ = false;
};
