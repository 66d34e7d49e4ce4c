/*
 * Listens for the unit's kills and, on a lucky roll, gives it a timed attack speed buff.
 */
#include "game/skills/PassiveEffectGetDamage.h"

#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectGetDamage::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventKill, &PassiveEffectGetDamage::RespondToEventOnKill);
}

void PassiveEffectGetDamage::RespondToEventOnKill(AttackInfo& /*totalDmg*/) {
    // Here value4 is the chance, not a period; each kill rolls afresh, and a failed roll leaves no
    // trace.
    if (!PassiveSteps::Chance(cardData->value4)) return;
    Acted();
    PassiveSteps::Visual(targetEffect, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
    PassiveSteps::Buff(*this, srcUnit.get(), cardData->value1, UnitStatsType::AttackSpeed, cardData->perlevel1);
}
