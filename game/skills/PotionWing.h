#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/Potion.h"

class HeroAbillity;

// The wing potion: the living player units in a shuffled order, 0.2 s apart, each get the
// visuals (wings on the back for the buff's time) and, under the row's card name for its
// `perlevel1` seconds, DamageAdd + 5 with its icon, then AttackSpeed + 30 without.
class PotionWing : public Potion {
public:
    static constexpr float kDamageAdd = 5.0f;
    static constexpr float kAttackSpeed = 30.0f;
    static constexpr float kWingScale = 1.5f;
    static constexpr float kGlowTime = 5.0f;

    void ActiveEffectAtStart() override;

private:
    engine::Co Wings();
    void Serve(HeroAbillity* unit);
};
