/*
 * Marks the unit with a free visual, then gives AllyPass a callback that heals an ally by
 * perlevel1.
 */
#include "game/skills/PassiveEffectBuffAll2.h"

#include "game/skills/PassiveSteps.h"

void PassiveEffectBuffAll2::Pass() {
    Acted();
    PassiveSteps::Visual(targetEffect, srcUnit.get(), 5.0f, PassiveSteps::Attach::Free);
    PassiveSteps::AllyPass(*this, 10.0f, found_, [](const PassiveEffect& effect, HeroAbillity* ally) {
        PassiveSteps::Heal(ally, effect.cardData->perlevel1);
    });
}
