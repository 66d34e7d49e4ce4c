/*
 * Marks the unit, then has AllyPass run a callback that buffs an ally.
 */
#include "game/skills/PassiveEffectCritical.h"

#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectCritical::Pass() {
    Acted();
    PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
    PassiveSteps::AllyPass(*this, 10.0f, found_, [](const PassiveEffect& effect, HeroAbillity* ally) {
        // value1 is how long the buff lasts, perlevel1 how much it adds.
        PassiveSteps::Buff(effect, ally, effect.cardData->value1, UnitStatsType::CriticalPer, effect.cardData->perlevel1);
    });
}
