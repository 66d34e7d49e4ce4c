#include "game/skills/PassiveEffectFireExp.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectFireExp::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectFireExp::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::RandomFirstWait(*this, cardData->value4));
    while (PassiveSteps::Guard(*this)) {
        HeroAbillity* src = srcUnit.get();
        if (engine::GameObject* glow = PassiveSteps::Visual(targetEffect, src, 5.0f, PassiveSteps::Attach::Free)) {
            glow->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        }
        Acted();
        PassiveSteps::Buff(*this, src, cardData->value1, UnitStatsType::DamageAdd, cardData->perlevel1);
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
