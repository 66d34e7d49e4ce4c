#include "game/skills/PassiveEffectBarriorStartAll.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectBarriorStartAll::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(StartRo());
}

engine::Co PassiveEffectBarriorStartAll::StartRo() {
    co_await engine::WaitForSeconds(kDelay);
    Act();
}

void PassiveEffectBarriorStartAll::Act() {
    const HeroAbillity* src = srcUnit.get();
    if (!src) return;
    // The only passive whose amount grows with the card's level. The percent as a division:
    // 30 × 0.01 in floats is 0.2999…, which the three-decimal cut makes 29.9 %.
    const float share = cardData->perlevel1 * static_cast<float>(cardInfo.cardLv) / 100.0f;
    const engine::BigInteger amount = Utility::MultiWithFloat(src->GetHealth(), share);
    Acted();
    PassiveSteps::LiveList(true, allies_);
    for (HeroAbillity* ally : allies_) {
        PassiveSteps::Visual(targetEffect, ally, kVisualTime, PassiveSteps::Attach::Free);
        PassiveSteps::Shield(ally, amount);
    }
}
