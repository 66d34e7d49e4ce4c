#include "game/skills/PassiveEffectThreeAttack.h"

#include "game/combat/AnimationContol.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectThreeAttack::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Number("maxShotCount", maxShotCount);
}

void PassiveEffectThreeAttack::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&AnimationContol::OnEventBasicHitStart, &PassiveEffectThreeAttack::RespondToEventOnBaseHitStart);
}

void PassiveEffectThreeAttack::RespondToEventOnBaseHitStart(AttackInfo& /*totalDmg*/) {
    ++shotCount;
    HeroAbillity* src = srcUnit.get();
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    AnimationContol* anim = state ? state->animationContol.get() : nullptr;
    if (shotCount <= maxShotCount || !anim) return;
    // A target that is no unit (a castle block) takes no blow; the count goes on.
    HeroStateControl* victim = PassiveSteps::TargetUnit(*this);
    if (!victim) return;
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
