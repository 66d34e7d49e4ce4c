/*
 * Drains HP from randomly drawn allies and turns it into a heal and a damage bonus for the king.
 * The list of living units is filtered, the king taken out, and the rest shuffled so that its
 * first k entries are the draw.
 */
#include "game/skills/ActiveUndeadLichKing.h"

#include <algorithm>

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/EffectFields.h"
#include "game/skills/SkillSteps.h"

void ActiveUndeadLichKing::ReadTemplate(const EffectFields& fields) {
    ActiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void ActiveUndeadLichKing::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveUndeadLichKing);
    HeroAbillity* king = srcUnit.get();
    if (!SkillSteps::IsLiving(king)) return;
    SkillSteps::LivingUnits(true, units_);
    std::erase_if(units_, [](const HeroAbillity* u) { return u->unitName == "Farmer" || u->unitName == "Miner"; });
    // This test comes before the king is removed, so a king with no other unit goes on with k = 0:
    // he heals nothing but still gains the damage.
    if (units_.empty()) return;
    std::erase(units_, king);
    ExtensionMethods::Shuffle(units_);

    const CardData& row = *cardData;
    const int wanted = static_cast<int>(row.value2) + static_cast<int>(cardValue1);
    const int k = std::clamp(wanted, 0, static_cast<int>(units_.size()));
    // Straight off the HP, outside the damage pipeline: a drained unit can stand at 0 or below.
    const engine::BigInteger drain(static_cast<int64_t>(row.value1));
    for (int i = 0; i < k; ++i) {
        HeroAbillity* unit = units_[static_cast<size_t>(i)];
        SkillSteps::VisualAt(targetEffect, unit);
        SkillSteps::LoseHP(unit, drain);
    }

    SkillSteps::VisualAt(targetEffect2, king);
    // The heal counts the nominal drain, not the HP the units really had: a value1 of 100, three
    // units and a multiplier of 1.5 give 450.
    const float heal = std::max(row.value1 * static_cast<float>(k) * cardPerValue3, 0.0f);
    king->heroStateControl->Heal(engine::BigInteger(static_cast<int64_t>(heal)));
    // A lasting change of the computed stats, not a timed buff: it stacks until the next rebuild.
    king->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::DamageAdd)] += row.value3 + cardValue2;
}
