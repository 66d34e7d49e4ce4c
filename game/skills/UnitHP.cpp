/*
 * Raises the class's act, then heals each living player unit by a share of its own maxHP.
 */
#include "game/skills/UnitHP.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void UnitHP::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::UnitHP);
    // Percent as value / 100: 30 × 0.01 in floats is 0.2999…, which the three-decimal cut makes 29.9 %.
    const float share = cardData->value1 / 100.0f;
    SkillSteps::LivingUnits(true, units_);
    for (HeroAbillity* unit : units_) {
        // LivingUnits lists only units whose heroStateControl is set, so it needs no check here.
        unit->heroStateControl->Heal(Utility::MultiWithFloat(unit->maxHP, share));
    }
}
