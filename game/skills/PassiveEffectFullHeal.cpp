/*
 * Waits on the unit's below-half event and answers it once, with isActived shutting out later
 * ones.
 */
#include "game/skills/PassiveEffectFullHeal.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveEffectFullHeal::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventUnder50, &PassiveEffectFullHeal::RespondToEventOnBaseHit);
}

void PassiveEffectFullHeal::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    HeroAbillity* src = srcUnit.get();
    if (isActived || !SkillSteps::IsLiving(src)) return;
    // Set before the heal and shield, so an event raised during them would return at the check
    // above.
    isActived = true;
    Acted();
    // The whole max HP, not the missing part: 1000 for a unit at 400 of 1000.
    PassiveSteps::Heal(src, Utility::MultiWithFloat(src->maxHP, 1.0f));
    PassiveSteps::Shield(src, engine::BigInteger(100));
    PassiveSteps::Visual(targetEffect, src, 5.0f, PassiveSteps::Attach::Free);
}
