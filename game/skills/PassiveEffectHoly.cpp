/*
 * Turns the base's shot count into a holy strike.
 */
#include "game/skills/PassiveEffectHoly.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"

void PassiveEffectHoly::RespondToEventOnBaseHitStart(AttackInfo& /*totalDmg*/) {
    HeroAbillity* src = srcUnit.get();
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    HeroStateControl* victim = CountShotAtTarget();
    if (!victim || !state) return;
    Acted();
    victim->Holy(state);
    // Reset only after a strike, so a shot without a victim keeps the count.
    shotCount = 0;
}
