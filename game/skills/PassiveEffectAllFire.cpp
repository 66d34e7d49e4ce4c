#include "game/skills/PassiveEffectAllFire.h"

#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectAllFire::Pass() {
    Acted();
    HeroAbillity* src = srcUnit.get();
    PassiveSteps::LiveList(false, found_);
    for (HeroAbillity* enemy : found_) {
        HeroStateControl* state = enemy->heroStateControl.get();
        // A hit earlier in the pass may have set off a death since the scan.
        if (!state || state->isDying) continue;
        PassiveSteps::Visual(targetEffect, enemy, 3.0f, PassiveSteps::Attach::Attached, engine::Vector3(0.0f, 2.0f, 0.0f));
        // A record of its own for each enemy.
        const AttackInfoHandle hit = PassiveSteps::Hit(*this, 0.0f, cardData->perlevel1);
        if (!hit) continue;
        hit->isArea = true;
        if (HeroBuffAbillity* buffs = state->heroBuffAbillity.get()) buffs->SetDebuff("Burn", 20.0f, src, 0.0f);
        state->GetDamage(hit);
    }
}
