#include "game/skills/PassiveEffectCritical.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectCritical::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveEffectCritical::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectCritical::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::RandomFirstWait(*this, cardData->value4));
    while (PassiveSteps::Guard(*this)) {
        Acted();
        PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
        if (PassiveSteps::Allies(*this, 10.0f, allies_) > 0) PassiveSteps::Sound(*this);
        for (HeroAbillity* ally : allies_) {
            PassiveSteps::Visual(targetEffect, ally, 5.0f, PassiveSteps::Attach::Attached);
            PassiveSteps::Buff(*this, ally, cardData->value1, UnitStatsType::CriticalPer, cardData->perlevel1);
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
