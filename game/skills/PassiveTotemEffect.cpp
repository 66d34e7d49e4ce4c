/*
 * Raises a squad of totems and starts two coroutines on each, one for its end and one for its
 * repeated work, which PassiveSteps carries out.
 */
#include "game/skills/PassiveTotemEffect.h"

#include "game/combat/HeroStateControl.h"

engine::Co PassiveTotemEffect::Die(float time, engine::Ref<HeroStateControl> target) {
    co_await PassiveSteps::TotemDie(*this, time, target);
}

engine::Co PassiveTotemEffect::TotemAttack(float time, engine::Ref<HeroStateControl> target) {
    co_await PassiveSteps::TotemAttack(*this, time, target, start_, pass_);
}

void PassiveTotemEffect::RaiseTotems(int level, float interval) {
    PassiveSteps::Sound(*this);
    if (PassiveSteps::Totems(cardData->valuetype, level, warned_, totems_) > 0) Acted();
    const float life = PassiveSteps::TotemLife(*this);
    // Each coroutine takes its totem as its own Ref, so a later pass can reuse totems_ while they
    // still run.
    for (HeroStateControl* totem : totems_) {
        StartCoroutine(Die(life, totem));
        StartCoroutine(TotemAttack(interval, totem));
    }
}
