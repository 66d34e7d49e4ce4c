#include "game/skills/PassivePriest.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

// The place of a unit in the sort: (0, current / max HP) while it can be healed; (1, 0) for
// the rest, which keep their order behind.
std::pair<int, float> HealthKey(const HeroAbillity* unit) {
    if (!SkillSteps::IsLiving(unit) || unit->maxHP <= engine::BigInteger(0)) return {1, 0.0f};
    return {0, Utility::DivideToFloat(unit->curHP, unit->maxHP)};
}

}  // namespace

float PassivePriest::PeriodSeconds() const { return cardData->value4; }

void PassivePriest::PassStart() { PassiveSteps::Sound(*this); }

float PassivePriest::Pass(float period) {
    CharactorManager* units = CharactorManager::instance.get();
    if (!units || units->playerHeroList.empty()) return kNoTargetWait;  // an empty list waits 1 s too
    SortByHealth(units->playerHeroList, keys_);
    if (Mend(units->playerHeroList)) Acted();
    return period;
}

void PassivePriest::SortByHealth(CharactorManager::UnitList& list, std::vector<std::pair<int, float>>& keys) {
    // An insertion sort: stable, and it needs no storage beyond the kept keys (the list is short).
    keys.clear();
    for (const engine::Ref<HeroAbillity>& unit : list) keys.push_back(HealthKey(unit.get()));
    for (size_t i = 1; i < list.size(); ++i) {
        const std::pair<int, float> key = keys[i];
        engine::Ref<HeroAbillity> unit = std::move(list[i]);
        size_t j = i;
        for (; j > 0 && key < keys[j - 1]; --j) {
            keys[j] = keys[j - 1];
            list[j] = std::move(list[j - 1]);
        }
        keys[j] = key;
        list[j] = std::move(unit);
    }
}

bool PassivePriest::Mend(CharactorManager::UnitList& list) {
    HeroAbillity* hero = srcUnit.get();
    const engine::BigInteger heal = Utility::MultiWithFloat(hero->GetDamage(), cardData->adfactor * cardPerValue1);
    bool healed = false;
    // A position taken by an entry that cannot be healed is used up; the sort puts such
    // entries last, so they only count when too few others stand.
    for (size_t k = 0; static_cast<float>(k) < cardValue2 + 1.0f && k < list.size(); ++k) {
        HeroAbillity* unit = list[k].get();
        if (keys_[k].first != 0 || !SkillSteps::IsLiving(unit)) continue;
        PassiveSteps::Heal(unit, heal);
        if (cardValue3 > 0.0f) {
            PassiveSteps::NamedBuff(unit, PassiveSteps::UpgradeBuffName(*this, 3), kAttackSpeedTime,
                                    UnitStatsType::AttackSpeed, cardValue3, true);
        }
        PassiveSteps::Visual(targetEffect, unit, 5.0f, PassiveSteps::Attach::Attached);
        healed = true;
    }
    return healed;
}
