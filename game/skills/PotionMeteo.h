#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/Potion.h"

class HeroAbillity;

// The meteor potion: every living enemy, bosses too, is stunned for 5 s.
class PotionMeteo : public Potion {
public:
    static constexpr float kStunTime = 5.0f;

    engine::Ref<HeroAbillity> srcUnit;  // declared, not read

    void ActiveEffectAtStart() override;

private:
    engine::Co Strike();

    std::vector<HeroAbillity*> enemies_;  // reused, for the strike's step only
};
