/*
 * Works out one poison tick from the unit's current stats, then puts it on each enemy in range as
 * a damage-over-time buff, with no direct hit.
 */
#include "game/skills/PassiveEffectShockWave2.h"

#include "engine/core/GameObject.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectShockWave2::Pass() {
    using PassiveSteps::Attach;
    HeroAbillity* src = srcUnit.get();
    PassiveSteps::Visual(targetEffect2, src, kVisualTime, Attach::Free);
    if (PassiveSteps::Enemies(*this, cardValue3 + kBaseRange, found_) == 0) return;
    PassiveSteps::Sound(*this);
    // Fixed once per pass, so later changes to the unit's damage do not alter poison already
    // handed out. With damage 1000 and a percent value of 1.2, a tick is 180.
    const engine::BigInteger tick =
        Utility::MultiWithFloat(src->GetDamage(), src->GetPercentValue(UnitStatsType::PSNDmg) * kPoisonShare);
    Acted();
    for (HeroAbillity* enemy : found_) {
        PassiveSteps::Visual(targetEffect, enemy, kVisualTime, Attach::Free);
        if (BuffManager* buffs = enemy->heroStateControl->buffManager.get()) {
            buffs->AddDotBuff(cardData->cardname, kPoisonTime, tick, 1.0f, cardData->value3, true, false, false,
                              itemSprite);
        }
    }
}
