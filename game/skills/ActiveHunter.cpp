/*
 * Buffs the living units of the player's side once, at the start, through Rally. Wolves get the
 * full amounts, archers a share set by a passive card.
 */
#include "game/skills/ActiveHunter.h"

#include <string_view>
#include <vector>

#include "game/combat/HeroAbillity.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

namespace {

// Keys must match exactly, case included; a new kind of wolf has to be added here to be rallied.
bool IsWolf(std::string_view key) {
    return key == "SummonWolf" || key == "Hunter" || key == "UnitWolf" || key == "SummonDiarWolf";
}

}  // namespace

void ActiveHunter::Rally(HeroAbillity* unit, float duration, float share) {
    SkillSteps::StatBuff(unit, cardData->cardname, duration, UnitStatsType::DamageAdd,
                         cardValue1 * cardData->value1 * share, true);
    if (cardValue2 > 0.0f) {
        SkillSteps::StatBuff(unit, SkillSteps::UpgradeBuffName(*this, 2), duration, UnitStatsType::AttackSpeed,
                             cardValue2 * share, true);
    }
    SkillSteps::VisualAt(targetEffect, unit);
}

void ActiveHunter::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveHunter);
    const float duration = cardValue3 + cardData->value2;
    // The card holds a percentage: 40 becomes 0.4, so where a wolf gets a damage amount of 20, an
    // archer gets 8. At 0 archers are left out.
    const float archerShare = SkillSteps::CardValue("Passive_Hunter3") * 0.01f;
    static std::vector<HeroAbillity*> units;  // reused within this step
    SkillSteps::LivingUnits(true, units);
    for (HeroAbillity* unit : units) {
        if (IsWolf(unit->unitKeyString)) Rally(unit, duration, 1.0f);
        if (archerShare > 0.0f && unit->unitType == UNIYTYPE::ARCHER) Rally(unit, duration, archerShare);
    }
}
