#include "game/skills/PassiveEffectBuffAll2.h"

#include "engine/co/WaitForSeconds.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectBuffAll2::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectBuffAll2::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::RandomFirstWait(*this, cardData->value4));
    while (PassiveSteps::Guard(*this)) {
        Acted();
        PassiveSteps::Visual(targetEffect, srcUnit.get(), 5.0f, PassiveSteps::Attach::Free);
        if (PassiveSteps::Allies(*this, 10.0f, allies_) > 0) PassiveSteps::Sound(*this);
        for (HeroAbillity* ally : allies_) {
            PassiveSteps::Visual(targetEffect, ally, 5.0f, PassiveSteps::Attach::Attached);
            PassiveSteps::Heal(ally, cardData->perlevel1);
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
