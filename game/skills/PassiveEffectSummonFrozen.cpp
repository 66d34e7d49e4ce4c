/*
 * After a fixed wait, heals the whole living army, wherever it stands.
 */
#include "game/skills/PassiveEffectSummonFrozen.h"

#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

float PassiveEffectSummonFrozen::Delay() { return kDelay; }

void PassiveEffectSummonFrozen::Act() {
    Acted();
    // Gathered when the heal fires, so units that joined during the wait are included.
    PassiveSteps::LiveList(true, found_);
    for (HeroAbillity* ally : found_) {
        PassiveSteps::Visual(targetEffect, ally, kVisualTime, PassiveSteps::Attach::Free);
        PassiveSteps::Heal(ally, cardData->perlevel1);
    }
}
