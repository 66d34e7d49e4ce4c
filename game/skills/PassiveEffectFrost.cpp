/*
 * A pass gathers enemies into found_, builds one hit and then freezes and damages each in turn.
 */
#include "game/skills/PassiveEffectFrost.h"

#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectFrost::Pass() {
    Acted();
    PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
    if (PassiveSteps::Enemies(*this, 5.0f, found_) > 0) {
        PassiveSteps::Sound(*this);
        // One record for the pass, shared by everyone it reaches.
        const AttackInfoHandle hit = PassiveSteps::Hit(*this, 0.5f);
        // Without a record the pass still goes on: enemies are frozen but take no damage.
        if (hit) {
            hit->isRange = true;
            hit->isArea = true;
        }
        for (HeroAbillity* enemy : found_) {
            HeroStateControl* state = enemy->heroStateControl.get();
            if (!state) continue;
            PassiveSteps::Visual(targetEffect, enemy, 5.0f, PassiveSteps::Attach::Attached);
            // The freeze comes before the hit, so it is already applied when the damage lands.
            state->Frozen(3.0f, true);
            if (hit) state->GetDamage(hit);
        }
    }
}
