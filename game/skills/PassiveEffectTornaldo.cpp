#include "game/skills/PassiveEffectTornaldo.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectTornaldo::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveEffectTornaldo::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectTornaldo::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::RandomFirstWait(*this, cardData->value4));
    while (PassiveSteps::Guard(*this)) {
        HeroAbillity* src = srcUnit.get();
        PassiveSteps::Visual(targetEffect2, src, 5.0f, PassiveSteps::Attach::Free);
        Acted();
        StartCoroutine(speed(cardData->value1, src->heroStateControl));
        PassiveSteps::Buff(*this, src, cardData->value1, UnitStatsType::TornaldoPer, cardData->perlevel1);
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}

engine::Co PassiveEffectTornaldo::speed(float time, engine::Ref<HeroStateControl> target) {
    HeroStateControl* state = target.get();
    HeroBuffAbillity* buffs = state ? state->heroBuffAbillity.get() : nullptr;
    if (!buffs) co_return;
    buffs->moveSpeed += 2.0f;
    const engine::Ref<HeroBuffAbillity> held(buffs);
    co_await engine::WaitForSeconds(time);
    if (HeroBuffAbillity* still = held.get()) still->moveSpeed -= 2.0f;
}
