#include "game/skills/PassiveEffectSummonFrozen.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectSummonFrozen::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(StartRo());
}

engine::Co PassiveEffectSummonFrozen::StartRo() {
    co_await engine::WaitForSeconds(kDelay);
    Act();
}

void PassiveEffectSummonFrozen::Act() {
    Acted();
    PassiveSteps::LiveList(true, allies_);
    for (HeroAbillity* ally : allies_) {
        PassiveSteps::Visual(targetEffect, ally, kVisualTime, PassiveSteps::Attach::Free);
        PassiveSteps::Heal(ally, cardData->perlevel1);
    }
}
