/*
 * Spawns the axe's zone, arms it with a skill hit, then puts luck and critical buffs on the
 * thrower for the row's value2 seconds.
 */
#include "game/skills/ActiveOrcThrow.h"

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void ActiveOrcThrow::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveOrcThrow);
    // Without a template the cast ends here and the thrower gets no buffs either; a failed spawn
    // or an object without a zone skips only the arming.
    if (!targetEffect) return;
    HeroAbillity* src = srcUnit.get();
    if (engine::GameObject* thrown = SkillSteps::SpawnAtOrigin(*this)) {
        if (AOEDamage* zone = thrown->GetComponent<AOEDamage>()) {
            // An adfactor of 2 with an upgrade 1 multiplier of 1.5 arms the zone at factor 3.
            SkillSteps::ArmZone(*zone, SkillSteps::SkillHit(*this, cardData->adfactor * cardPerValue1), src);
        }
    }
    // The thrower's buffs come whether or not the axe was thrown.
    const float duration = cardData->value2;
    SkillSteps::StatBuff(src, cardData->cardname, duration, UnitStatsType::LuckyPer, 0.0f, true);
    if (cardValue2 > 0.0f) {
        SkillSteps::StatBuff(src, SkillSteps::UpgradeBuffName(*this, 2), duration, UnitStatsType::LuckyPer, cardValue2,
                             false);
    }
    if (cardValue3 > 0.0f) {
        SkillSteps::StatBuff(src, SkillSteps::UpgradeBuffName(*this, 3), duration, UnitStatsType::CriticalPer,
                             cardValue3, false);
    }
}
