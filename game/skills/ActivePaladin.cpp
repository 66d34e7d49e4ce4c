/*
 * Walks the player's living units and gives each SHIELD unit a shield, an optional damage
 * reduction, optional holy strikes around it and two visuals. Upgrades 2 and 3 take part only when
 * their card values are above zero.
 */
#include "game/skills/ActivePaladin.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UNIYTYPE.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/skills/EffectFields.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void ActivePaladin::ReadTemplate(const EffectFields& fields) {
    ActiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void ActivePaladin::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActivePaladin);
    static std::vector<HeroAbillity*> units;         // reused by every cast
    static std::vector<engine::GameObject*> near;    // likewise
    HeroStateControl* source = srcUnit->heroStateControl.get();
    // A value1 of 20 with a multiplier of 1.5 gives 0.3, so the shield is 30 percent of maxHP.
    const float shield = cardData->value1 * 0.01f * cardPerValue1;
    SkillSteps::LivingUnits(true, units);
    for (HeroAbillity* unit : units) {
        if (unit->unitType != UNIYTYPE::SHIELD) continue;
        HeroStateControl* state = unit->heroStateControl.get();
        state->Shield(Utility::MultiWithFloat(unit->maxHP, shield));
        if (cardValue2 > 0.0f) {
            SkillSteps::StatBuff(unit, cardData->cardname, 7.0f, UnitStatsType::ReduceDmg, cardValue2, true);
        }
        if (cardValue3 > 0.0f) {
            // One draw per enemy; a strike may end the enemy, so each is looked at as it comes.
            SkillSteps::EnemiesNear(unit->gameObject(), SkillSteps::kNearRange, near);
            for (engine::GameObject* found : near) {
                auto* enemy = found ? found->GetComponent<HeroStateControl>() : nullptr;
                if (!enemy || !source) continue;
                // The draw is in percent: a cardValue3 of 25 strikes about one enemy in four.
                if (engine::Random::Range(0.0f, 100.0f) < cardValue3) enemy->Holy(source);
            }
        }
        SkillSteps::VisualAt(targetEffect, unit, 5.0f, true);
        SkillSteps::VisualAt(targetEffect2, unit, 5.0f, true);
    }
}
