/*
 * Runs its own timed loop: a gated start launches the coroutine, which waits, checks the guard,
 * buffs the allies and waits again.
 */
#include "game/skills/PassiveEffectGetBlood.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectGetBlood::ReadTemplate(const EffectFields& fields) {
    // The base reads its own fields first; this class adds only the second visual.
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveEffectGetBlood::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveEffectGetBlood::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::Period(*this, 5.0f));
    // Checked after each wait, because the battle or the unit may have changed while the coroutine
    // slept.
    while (PassiveSteps::Guard(*this)) {
        Acted();
        PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
        if (PassiveSteps::Allies(*this, 10.0f, allies_) > 0) PassiveSteps::Sound(*this);
        for (HeroAbillity* ally : allies_) {
            PassiveSteps::Visual(targetEffect, ally, 5.0f, PassiveSteps::Attach::Attached);
            PassiveSteps::Buff(*this, ally, cardData->value1, UnitStatsType::Blood, cardData->perlevel1);
        }
        // The period is worked out anew each round rather than kept from the start.
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
