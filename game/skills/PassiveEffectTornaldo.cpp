/*
 * Each pass starts two effects of the same length, `value1` seconds: a move speed bonus kept by a
 * coroutine and a whirlwind chance kept as a buff.
 */
#include "game/skills/PassiveEffectTornaldo.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectTornaldo::Pass() {
    HeroAbillity* src = srcUnit.get();
    PassiveSteps::Visual(targetEffect2, src, 5.0f, PassiveSteps::Attach::Free);
    Acted();
    StartCoroutine(speed(cardData->value1, src->heroStateControl));
    PassiveSteps::Buff(*this, src, cardData->value1, UnitStatsType::TornaldoPer, cardData->perlevel1);
}

engine::Co PassiveEffectTornaldo::speed(float time, engine::Ref<HeroStateControl> target) {
    HeroStateControl* state = target.get();
    HeroBuffAbillity* buffs = state ? state->heroBuffAbillity.get() : nullptr;
    if (!buffs) co_return;
    buffs->moveSpeed += 2.0f;
    // The component may go during the wait, so it is looked up again through a handle; adding and
    // subtracting 2 leaves other changes to the speed intact.
    const engine::Ref<HeroBuffAbillity> held(buffs);
    co_await engine::WaitForSeconds(time);
    if (HeroBuffAbillity* still = held.get()) still->moveSpeed -= 2.0f;
}
