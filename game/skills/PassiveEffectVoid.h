#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// Shadows on random enemies: the thunder's loop, each strike a shadow bolt of the unit.
class PassiveEffectVoid : public PassiveEffect {
public:
    void OnGameStart() override;

private:
    static void Strike(PassiveEffect& effect, HeroStateControl& enemy);

    std::vector<engine::Ref<HeroAbillity>> picks_;  // reused per pass
};
