/*
 * Marks the unit, then leaves the allies to AllyPass; the captureless callback reads the shield
 * amount from the effect passed in.
 */
#include "game/skills/PassiveEffectBuffAll.h"

#include "game/skills/PassiveSteps.h"

void PassiveEffectBuffAll::Pass() {
    Acted();
    PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
    PassiveSteps::AllyPass(*this, 10.0f, found_, [](const PassiveEffect& effect, HeroAbillity* ally) {
        PassiveSteps::Shield(ally, effect.cardData->perlevel1);
    });
}
