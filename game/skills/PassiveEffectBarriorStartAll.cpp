#include "game/skills/PassiveEffectBarriorStartAll.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"

float PassiveEffectBarriorStartAll::Delay() { return kDelay; }

void PassiveEffectBarriorStartAll::Act() {
    const HeroAbillity* src = srcUnit.get();
    if (!src) return;
    // The only passive whose amount grows with the card's level. The percent as a division:
    // 30 × 0.01 in floats is 0.2999…, which the three-decimal cut makes 29.9 %.
    const float share = cardData->perlevel1 * static_cast<float>(cardInfo.cardLv) / 100.0f;
    const engine::BigInteger amount = Utility::MultiWithFloat(src->GetHealth(), share);
    Acted();
    PassiveSteps::LiveList(true, found_);
    for (HeroAbillity* ally : found_) {
        PassiveSteps::Visual(targetEffect, ally, kVisualTime, PassiveSteps::Attach::Free);
        PassiveSteps::Shield(ally, amount);
    }
}
