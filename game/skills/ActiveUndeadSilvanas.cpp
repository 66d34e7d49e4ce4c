/*
 * Buffs every living unit of the player's army for d seconds, takes part of its HP and lends it
 * move speed. The stat buffs carry their own duration, but the move speed is a plain addition to a
 * field, so the units that got it are kept in a list until it is subtracted again by the timer, or
 * by the disable or destroy hook if that comes sooner.
 */
#include "game/skills/ActiveUndeadSilvanas.h"

#include <algorithm>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/EffectFields.h"
#include "game/skills/SkillSteps.h"

namespace {

constexpr const char* kShadowCard = "Passive_UndeadSilvanas_2";
// Buff names made once: a name made per cast would be a heap text each time.
const std::string kShadowBuff = "ShadowPerNormal";
const std::string kShadowHasteBuff = "Passive_UndeadSilvanas_2_2";

}  // namespace

void ActiveUndeadSilvanas::ReadTemplate(const EffectFields& fields) {
    ActiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void ActiveUndeadSilvanas::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveUndeadSilvanas);
    const CardData& row = *cardData;
    // A perlevel1 of 4 with an upgrade of 1.5 gives 5.5 s; a negative sum becomes 0.
    const float d = std::max(row.perlevel1 + cardValue3, 0.0f);
    if (targetEffect2) SkillSteps::VisualAt(targetEffect2, transform().position(), 10.0f);

    HeroAbillity* src = srcUnit.get();
    // The passive's two buffs go to the caster alone and are skipped when the source is gone.
    if (const float shadow = SkillSteps::CardValue(kShadowCard); shadow > 0.0f && src) {
        SkillSteps::StatBuff(src, kShadowBuff, d, UnitStatsType::ShadowPerNormal, shadow, true);
        SkillSteps::StatBuff(src, kShadowHasteBuff, d, UnitStatsType::AttackSpeed, shadow, false);
    }

    SkillSteps::LivingUnits(true, units_);
    for (HeroAbillity* unit : units_) {
        SkillSteps::StatBuff(unit, row.cardname, d, UnitStatsType::AttackSpeed, cardPerValue1 * row.value1, true);
        if (HeroBuffAbillity* buffs = unit->heroStateControl->heroBuffAbillity.get()) {
            buffs->moveSpeed += 1.0f;
            // Only units whose field was raised are listed, so the later subtraction matches the
            // addition.
            hasted_.emplace_back(unit);
        }
        // Straight off the HP, as the life drain does: the haste can leave a unit at 0 or below.
        SkillSteps::LoseHP(unit, Utility::MultiWithFloat(unit->GetHealth(), row.value2 / 100.0f));
        if (cardValue2 > 0.0f) {
            SkillSteps::StatBuff(unit, SkillSteps::UpgradeBuffName(*this, 2), d, UnitStatsType::CriticalPer,
                                 cardValue2, true);
        }
        SkillSteps::VisualAt(targetEffect, unit, 3.0f);
    }
    if (!hasted_.empty()) StartCoroutine(TakeBackAfter(d));
}

engine::Co ActiveUndeadSilvanas::TakeBackAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    TakeBack();
}

void ActiveUndeadSilvanas::TakeBack() {
    for (const engine::Ref<HeroAbillity>& unit : hasted_) {
        HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
        if (HeroBuffAbillity* buffs = state ? state->heroBuffAbillity.get() : nullptr) buffs->moveSpeed -= 1.0f;
    }
    // An empty list makes a further call do nothing, so the timer and both hooks can run in turn
    // without subtracting twice.
    hasted_.clear();
}

void ActiveUndeadSilvanas::OnDisable() { TakeBack(); }

void ActiveUndeadSilvanas::OnDestroy() { TakeBack(); }
