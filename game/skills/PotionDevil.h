#pragma once

#include "engine/core/Ref.h"
#include "game/skills/Potion.h"

class HeroAbillity;

// The demon potion: one player unit after another, 0.2 s apart, gets its visuals and
// ShadowPerNormal + 30 for the row's `perlevel1` seconds.
class PotionDevil : public Potion {
public:
    static constexpr float kShadowPerNormal = 30.0f;

    engine::Ref<HeroAbillity> srcUnit;  // declared, not read

    void ActiveEffectAtStart() override;
};
