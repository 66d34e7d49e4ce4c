#include "game/skills/PassiveEffectHoly.h"

#include "game/combat/AnimationContol.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectHoly::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Number("maxShotCount", maxShotCount);
}

void PassiveEffectHoly::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&AnimationContol::OnEventBasicHitStart, &PassiveEffectHoly::RespondToEventOnBaseHitStart);
}

void PassiveEffectHoly::RespondToEventOnBaseHitStart(AttackInfo& /*totalDmg*/) {
    ++shotCount;
    HeroAbillity* src = srcUnit.get();
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    if (shotCount <= maxShotCount || !state) return;
    // A target that is no unit (a castle block) takes no strike; the count goes on.
    HeroStateControl* victim = PassiveSteps::TargetUnit(*this);
    if (!victim) return;
    Acted();
    victim->Holy(state);
    shotCount = 0;
}
