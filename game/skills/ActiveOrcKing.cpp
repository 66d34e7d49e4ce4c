/*
 * Puts timed stat buffs on the player's living SWORD and SHIELD units when the card is cast. The
 * base numbers come from the skill's row and the upgrades from the effect's own card values; the
 * passive is looked up once, ahead of the loop, and all buffs of a cast share one duration.
 */
#include "game/skills/ActiveOrcKing.h"

#include <string>
#include <vector>

#include "game/combat/HeroAbillity.h"
#include "game/combat/UNIYTYPE.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

namespace {

const std::string kPassive4 = "Passive_OrcKing4";

}  // namespace

void ActiveOrcKing::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveOrcKing);
    static std::vector<HeroAbillity*> units;  // reused by every cast
    // Upgrade 2 lengthens every buff below: a row value2 of 5 with an upgrade of 2 gives 7 s.
    const float duration = cardValue2 + cardData->value2;
    const float tornado = SkillSteps::CardValue(kPassive4);
    SkillSteps::LivingUnits(true, units);
    for (HeroAbillity* unit : units) {
        if (unit->unitType != UNIYTYPE::SWORD && unit->unitType != UNIYTYPE::SHIELD) continue;
        SkillSteps::StatBuff(unit, cardData->cardname, duration, UnitStatsType::AttackSpeed,
                             cardPerValue1 * cardData->value1, true);
        if (cardValue3 > 0.0f) {
            SkillSteps::StatBuff(unit, SkillSteps::UpgradeBuffName(*this, 3), duration, UnitStatsType::DamageAdd,
                                 cardValue3, true);
        }
        if (tornado > 0.0f) {
            SkillSteps::StatBuff(unit, kPassive4, duration, UnitStatsType::TornaldoPer, cardValue3, true);
        }
        SkillSteps::VisualAt(targetEffect, unit);
    }
}
