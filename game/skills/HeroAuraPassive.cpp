/*
 * Supplies the shared steps of a hero's repeating aura. OnGameStart checks the effect and starts
 * the subclass's coroutine, which has Gather and Bless to build its passes from. The two are
 * joined by `allies_`: Bless acts on the list that the last Gather left, so Gather has to come
 * first.
 */
#include "game/skills/HeroAuraPassive.h"

#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

namespace {

constexpr float kGlowTime = 5.0f;

}  // namespace

void HeroAuraPassive::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void HeroAuraPassive::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

int HeroAuraPassive::Gather(float radius) {
    PassiveSteps::Visual(targetEffect2, srcUnit.get(), kGlowTime, PassiveSteps::Attach::Attached);
    return PassiveSteps::Allies(*this, radius, allies_);
}

void HeroAuraPassive::Bless(float duration, UnitStatsType stat, float amount, std::span<const Upgrade> upgrades) {
    for (HeroAbillity* ally : allies_) {
        PassiveSteps::Visual(targetEffect, ally, kGlowTime, PassiveSteps::Attach::Attached);
        PassiveSteps::Buff(*this, ally, duration, stat, amount);
        for (const Upgrade& up : upgrades) {
            // Amounts of 0.1 and 0 give the ally one extra buff, not two.
            if (up.amount > 0.0f) PassiveSteps::NamedBuff(ally, up.name, duration, up.stat, up.amount, false);
        }
    }
}
