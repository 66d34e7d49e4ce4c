#include "game/skills/PassiveEffectImol.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectImol::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveEffectImol::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectImol::OnGameStartCoroutine() {
    const float period = PassiveSteps::Period(*this, cardData->value4);
    co_await engine::WaitForSeconds(period);
    while (PassiveSteps::Guard(*this)) {
        Pass();
        co_await engine::WaitForSeconds(period);
    }
}

void PassiveEffectImol::Pass() {
    using PassiveSteps::Attach;
    PassiveSteps::Visual(targetEffect2, srcUnit.get(), kVisualTime, Attach::Free);
    if (PassiveSteps::Enemies(*this, kRange, found_) == 0) return;
    PassiveSteps::Sound(*this);
    AttackInfoHandle hit = PassiveSteps::Hit(*this, kHitFactor, cardData->perlevel1);
    if (!hit) return;
    hit->isRange = true;
    hit->isArea = true;
    Acted();
    for (HeroAbillity* enemy : found_) {
        PassiveSteps::Visual(targetEffect, enemy, kVisualTime, Attach::Free, engine::Vector3(0.0f, 1.0f, 0.0f));
        enemy->heroStateControl->GetDamage(hit);
    }
}
