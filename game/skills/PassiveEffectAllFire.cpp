#include "game/skills/PassiveEffectAllFire.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectAllFire::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(StartRo());
}

engine::Co PassiveEffectAllFire::StartRo() {
    co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4 * 0.5f));
    while (PassiveSteps::Guard(*this)) {
        Acted();
        HeroAbillity* src = srcUnit.get();
        PassiveSteps::LiveList(false, enemies_);
        for (HeroAbillity* enemy : enemies_) {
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
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
