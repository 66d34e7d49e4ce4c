/*
 * Answers the unit's below-half event once, with a full damage reduction buff; isActived blocks
 * any repeat.
 */
#include "game/skills/PassiveEffectImmune.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveEffectImmune::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventUnder50, &PassiveEffectImmune::RespondToEventOnBaseHit);
}

void PassiveEffectImmune::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    HeroAbillity* src = srcUnit.get();
    if (isActived || !SkillSteps::IsLiving(src)) return;
    isActived = true;
    Acted();
    // Here perlevel1 is the duration, unlike in most buffs; the strength is fixed at 100, so the
    // card's level can only lengthen it.
    PassiveSteps::Buff(*this, src, cardData->perlevel1, UnitStatsType::ReduceDmg, 100.0f);
    PassiveSteps::Visual(targetEffect, src, 5.0f, PassiveSteps::Attach::Attached);
}
