/*
 * Each pass puts an attached effect on the unit for 5 s, then shields it by `perlevel1`.
 */
#include "game/skills/PassiveEffectSummonSword.h"

#include "game/skills/PassiveSteps.h"

void PassiveEffectSummonSword::Pass() {
    HeroAbillity* src = srcUnit.get();
    PassiveSteps::Visual(targetEffect, src, 5.0f, PassiveSteps::Attach::Attached);
    Acted();
    PassiveSteps::Shield(src, cardData->perlevel1);
}
