#include "game/skills/PassiveEffectSummonSword.h"

#include "engine/co/WaitForSeconds.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectSummonSword::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectSummonSword::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    while (PassiveSteps::Guard(*this)) {
        HeroAbillity* src = srcUnit.get();
        PassiveSteps::Visual(targetEffect, src, 5.0f, PassiveSteps::Attach::Attached);
        Acted();
        PassiveSteps::Shield(src, cardData->perlevel1);
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
