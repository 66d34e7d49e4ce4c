/*
 * A pass gathers enemies within a radius that upgrade 3 widens, then pushes and hits each with one
 * shared record.
 */
#include "game/skills/PassiveEffectShockWave.h"

#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectShockWave::Pass() {
    using PassiveSteps::Attach;
    PassiveSteps::Visual(targetEffect2, srcUnit.get(), kVisualTime, Attach::Attached);
    // Without its third upgrade's row the value is -1: radius 4.
    if (PassiveSteps::Enemies(*this, cardValue3 + kBaseRange, found_) == 0) return;
    PassiveSteps::Sound(*this);
    AttackInfoHandle hit = PassiveSteps::Hit(*this, kHitFactor);
    // Without a record nobody is pushed either, and the pass does not count as acting.
    if (!hit) return;
    hit->isRange = true;
    hit->isArea = true;
    Acted();
    for (HeroAbillity* enemy : found_) {
        PassiveSteps::Visual(targetEffect, enemy, kVisualTime, Attach::Free);
        HeroStateControl& state = *enemy->heroStateControl;
        // The push comes before the damage, so it is started while the enemy has yet to take this
        // hit.
        state.Knockback(kKnockTime, kKnockDistance);
        state.GetDamage(hit);
    }
}
