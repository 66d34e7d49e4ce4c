/*
 * Trades squad units for a golem in one cast. It first checks that the golems found are below the
 * limit, then deals a fixed hit to randomly drawn candidates, and last raises a golem squad whose
 * buffs and heal scale with the number of units struck. That count, not the number of deaths,
 * links the two halves, so a cast with no candidates still goes on to raise a golem, only without
 * growth.
 */
#include "game/skills/ActiveOrcWarlock.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/BigInteger.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/roster/LegionManager.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

namespace {

// Squad units that are never offered: the golems themselves, the totems, and the workers.
bool Sacrificable(const HeroAbillity& unit) {
    if (unit.unitSlotType != "UNIT") return false;
    for (std::string_view key : {"SummonDemon", "TotemTime", "TotemHeal"}) {
        if (unit.unitKeyString == key) return false;
    }
    return unit.unitName != "Farmer" && unit.unitName != "Miner";
}

}  // namespace

void ActiveOrcWarlock::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveOrcWarlock);
    static std::vector<HeroAbillity*> units;       // reused by every cast
    static std::vector<HeroAbillity*> candidates;  // likewise
    LegionManager* legion = LegionManager::instance.get();
    if (!legion) return;
    const std::string& golem = cardData->valuetype;
    const float allowed = cardData->value1 + cardValue1;
    // With a value1 of 2 and an upgrade of 1 the limit is 3: the cast stops here when three golems
    // are found and goes on when there are two.
    if (allowed <= static_cast<float>(legion->FindUnitByName(golem, false).size())) return;

    SkillSteps::LivingUnits(true, units);
    candidates.clear();
    for (HeroAbillity* unit : units) {
        if (Sacrificable(*unit)) candidates.push_back(unit);
    }
    int struck = 0;
    if (!candidates.empty()) {
        ExtensionMethods::Shuffle(candidates);
        AttackInfoHandle hit = SkillSteps::SkillHit(*this, cardData->adfactor);
        if (hit) {
            hit->isRange = true;
            // The computed damage is replaced by a flat 10000, and the one handle serves all
            // victims.
            hit->damage = engine::BigInteger(10000);
            // The row and the upgrade are each cut to a whole number before adding, so 1.5 and 1.5
            // give 2, not 3; a negative sum takes nobody.
            const int n = static_cast<int>(cardData->value1) + static_cast<int>(cardValue1);
            const int take = std::min(static_cast<int>(candidates.size()), std::max(n, 0));
            for (int i = 0; i < take; ++i) {
                HeroStateControl* victim = candidates[static_cast<size_t>(i)]->heroStateControl.get();
                if (!victim) continue;
                victim->GetDamage(hit);
                ++struck;
            }
        }
    }

    if (!legion->unitDB.contains(golem)) return;
    engine::GameObject* squad = legion->GenerateUnit(golem, 1, 1, -1, false, false);
    if (!squad) return;
    // The golem's two buff names, made once per card rather than on every cast.
    static std::string namedFor, hpBuff, dmgBuff;
    // The names are shared by all casts, so a cast with another card must rebuild them.
    if (namedFor != cardData->cardname || hpBuff.empty()) {
        namedFor = cardData->cardname;
        hpBuff = namedFor + "GolemHp";
        dmgBuff = namedFor + "GolemDmg";
    }
    const float s = static_cast<float>(struck);
    engine::Transform& t = squad->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* body = t.GetChild(i)->gameObject()->GetComponent<HeroAbillity>();
        HeroStateControl* state = body ? body->heroStateControl.get() : nullptr;
        if (!state) continue;
        // With a value2 of 30 and two units struck the HpPer buff is 60; with none struck both
        // buffs are 0.
        SkillSteps::StatBuff(body, hpBuff, 1000.0f, UnitStatsType::HpPer, cardData->value2 * s, false);
        SkillSteps::StatBuff(body, dmgBuff, 1000.0f, UnitStatsType::DamageAdd, cardData->value3 * s, false);
        state->Heal(engine::BigInteger(static_cast<int>(cardData->value2 * s)));
    }
}
