#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/ActiveEffect.h"

class HeroAbillity;

// The thunder tanker's storm: a run of lightning strikes on random living enemies, some of
// them striking twice, while the effect's object lasts.
class ActiveElfThunderTanker : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;

private:
    engine::Co Strikes();

    std::vector<engine::Ref<HeroAbillity>> targets_;  // the enemies alive at the start
};
