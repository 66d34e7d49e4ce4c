#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Hero-build perks count battles, kills, boss kills and lost units towards their rewards.
// This holds the counts of the battle under way: the battle start zeroes them and the
// death of a unit in a single-mode battle raises them.
class HeroBuildManager : public engine::Behaviour {
public:
    static inline engine::Ref<HeroBuildManager> instance;  // the first to wake keeps it

    int enemyStageSkill = 0;  // enemies killed in the current battle
    int enemyBossSkill = 0;   // of them, those of a type other than NORMAL
    int unitDie = 0;          // player units that died in the current battle (revived ones too)

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};
