/*
 * Counts the hero's basic shots and, when the count is full, buffs its attack speed, adding
 * thunder and holy chance if the second upgrade is owned. All the buffs of one burst share one
 * duration.
 */
#include "game/skills/PassiveElfArcher4.h"

#include "game/combat/AnimationContol.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassiveElfArcher4::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Number("maxShotCount", maxShotCount);
}

void PassiveElfArcher4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    // Thunder and holy chance come from the same upgrade, so the suffix gives holy a buff name of
    // its own.
    holyName_ = PassiveSteps::UpgradeBuffName(*this, 2) + "1";
    Listen(&AnimationContol::OnEventBasicHitStart, &PassiveElfArcher4::RespondToEventOnBaseHitStart);
}

void PassiveElfArcher4::RespondToEventOnBaseHitStart(AttackInfo& /*totalDmg*/) {
    if (!PassiveSteps::HeroAlive(*this)) return;
    HeroAbillity* src = srcUnit.get();
    // With `maxShotCount` 20 the 21st shot passes and the count starts again from 0.
    if (++shotCount <= maxShotCount) return;
    shotCount = 0;
    Acted();
    const float duration = cardData->value2 + cardValue3;
    PassiveSteps::Buff(*this, src, duration, UnitStatsType::AttackSpeed, cardData->value1 + cardValue1);
    if (cardValue2 > 0.0f) {
        PassiveSteps::NamedBuff(src, PassiveSteps::UpgradeBuffName(*this, 2), duration, UnitStatsType::ThunderPer,
                                cardValue2, false);
        PassiveSteps::NamedBuff(src, holyName_, duration, UnitStatsType::HolyPer, cardValue2, false);
    }
}
