#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// Thunder on random enemies: every `value4` seconds, while the unit has a target, `value1`
// strikes of half its damage on enemies picked at random, 0.2 s apart.
class PassiveEffectThunder : public PassiveEffect {
public:
    static constexpr float kHitFactor = 0.5f;

    void OnGameStart() override;

private:
    static void Strike(PassiveEffect& effect, HeroStateControl& enemy);

    std::vector<engine::Ref<HeroAbillity>> picks_;  // reused per pass
};
