/*
 * Adds one hit of flat magic damage, `perlevel1`, to a basic shot once the shared shot counter
 * yields a victim.
 */
#include "game/skills/PassiveEffectThreeAttack.h"

#include "game/combat/AnimationContol.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"

void PassiveEffectThreeAttack::RespondToEventOnBaseHitStart(AttackInfo& /*totalDmg*/) {
    HeroAbillity* src = srcUnit.get();
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    AnimationContol* anim = state ? state->animationContol.get() : nullptr;
    HeroStateControl* victim = CountShotAtTarget();
    // Leaves before the reset below, so a shot without a victim or an animator keeps the count and
    // a later shot can still bring the blow.
    if (!victim || !anim) return;
    Acted();
    // Neither a ranged nor an area hit: the pipeline drops it beyond the unit's reach.
    AttackInfoHandle hit = anim->CreateAttackInfo(0.0f, 0.0f, nullptr, state, false, false);
    if (hit) {
        hit->isSkill = false;
        hit->isOnHit = false;
        hit->isRange = false;
        hit->isArea = false;
        hit->magicDamage = engine::BigInteger(cardData->perlevel1);
        victim->GetDamage(hit);
    }
    shotCount = 0;
}
