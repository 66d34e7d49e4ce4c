#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// The thunder tanker's charge: every (`perlevel1` + 1)th thunder count the hero puts on a
// victim speeds up its attacks; every few seconds lightning strikes random enemies, each
// strike adding a thunder count.
class PassiveElfThunderTanker4 : public PassiveEffect {
public:
    int thunderCount = 0;                             // counts since the last charge
    const engine::Template* targetEffect2 = nullptr;  // the charge's glow on the hero

    void OnGameStart() override;
    void ActiveEffectAtStart() override {}
    void ReadTemplate(const EffectFields& fields) override;
    void OnThunderCountAdd(AttackInfo& totalDmg);

private:
    engine::Co OnGameStartCoroutine();

    std::vector<HeroAbillity*> living_;                // the live enemies of a pass, reused
    std::vector<engine::Ref<HeroAbillity>> targets_;   // the pass's candidates, across its waits
};
