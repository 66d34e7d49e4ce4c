#include "game/skills/PassiveEffectFrost.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectFrost::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveEffectFrost::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectFrost::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    while (PassiveSteps::Guard(*this)) {
        Acted();
        PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
        if (PassiveSteps::Enemies(*this, 5.0f, enemies_) > 0) {
            PassiveSteps::Sound(*this);
            // One record for the pass, shared by everyone it reaches.
            const AttackInfoHandle hit = PassiveSteps::Hit(*this, 0.5f);
            if (hit) {
                hit->isRange = true;
                hit->isArea = true;
            }
            for (HeroAbillity* enemy : enemies_) {
                HeroStateControl* state = enemy->heroStateControl.get();
                if (!state) continue;
                PassiveSteps::Visual(targetEffect, enemy, 5.0f, PassiveSteps::Attach::Attached);
                state->Frozen(3.0f, true);
                if (hit) state->GetDamage(hit);
            }
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
