/*
 * Goes once through the player's living units and heals each, then adds a shield and a damage
 * reduction when the values of upgrades 2 and 3 are above zero.
 */
#include "game/skills/ActivePriest.h"

#include <vector>

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void ActivePriest::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActivePriest);
    static std::vector<HeroAbillity*> units;  // reused by every cast
    // A value1 of 30 with a multiplier of 1.5 gives a share of 0.45.
    const float heal = cardData->value1 * cardPerValue1 * 0.01f;
    SkillSteps::LivingUnits(true, units);
    for (HeroAbillity* unit : units) {
        HeroStateControl* state = unit->heroStateControl.get();
        state->Heal(Utility::MultiWithFloat(unit->GetHealth(), heal));
        // The shield is a percentage of maxHP, while the heal is taken from GetHealth().
        if (cardValue2 > 0.0f) state->Shield(Utility::MultiWithFloat(unit->maxHP, cardValue2 * 0.01f));
        if (cardValue3 > 0.0f) {
            SkillSteps::StatBuff(unit, SkillSteps::UpgradeBuffName(*this, 3), 7.0f, UnitStatsType::ReduceDmg,
                                 cardValue3, true);
        }
        SkillSteps::VisualAt(targetEffect, unit);
    }
}
