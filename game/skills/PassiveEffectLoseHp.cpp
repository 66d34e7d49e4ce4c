/*
 * Turns the number of enemies in range into a heal and a damage buff for the unit, then takes the
 * HP from each enemy.
 */
#include "game/skills/PassiveEffectLoseHp.h"

#include "engine/math/Mathf.h"
#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveEffectLoseHp::Pass() {
    using PassiveSteps::Attach;
    HeroAbillity* src = srcUnit.get();
    PassiveSteps::Visual(targetEffect2, src, kVisualTime, Attach::Attached);
    const int n = PassiveSteps::Enemies(*this, kRange, found_);
    if (n == 0) return;
    Acted();
    const engine::BigInteger drain(engine::Mathf::ToInt(cardData->perlevel1));
    // Paid by the count taken before the drain, so enemies that die of it still count: 3 enemies
    // at 20 heal 60.
    PassiveSteps::Heal(src, engine::BigInteger(n) * drain);
    // Scales the same way: value1 of 5 with 3 enemies adds 15.
    PassiveSteps::Buff(*this, src, kBuffTime, UnitStatsType::DamageAdd, cardData->value1 * static_cast<float>(n));
    PassiveSteps::Sound(*this);
    for (HeroAbillity* enemy : found_) {
        PassiveSteps::Visual(targetEffect, enemy, kVisualTime, Attach::Free);
        SkillSteps::LoseHP(enemy, drain);
    }
}
