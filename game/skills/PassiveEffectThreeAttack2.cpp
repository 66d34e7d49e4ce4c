/*
 * Counts the living unit's basic shots and trades a full count for a timed attack speed buff.
 */
#include "game/skills/PassiveEffectThreeAttack2.h"

#include "game/combat/AnimationContol.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveEffectThreeAttack2::RespondToEventOnBaseHitStart(AttackInfo& /*totalDmg*/) {
    if (!SkillSteps::IsLiving(srcUnit.get())) return;
    // With the 20 set in the constructor, shots 1 to 20 end here and shot 21 gives the buff.
    if (++shotCount <= maxShotCount) return;
    shotCount = 0;
    Acted();
    PassiveSteps::Buff(*this, srcUnit.get(), cardData->value1, UnitStatsType::AttackSpeed, cardData->perlevel1);
}
