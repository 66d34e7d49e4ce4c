/*
 * Each basic hit of the hero goes one of two ways, chosen by whether the transformation buff is on
 * it: transformed, it may heal; otherwise it may roll for the change. The change puts on the
 * visuals, a larger body and a set of timed buffs, and a coroutine sets the body size back when
 * the time is over. The optional buffs depend on the values of other cards.
 */
#include "game/skills/PassiveElfDemonHunter4.h"

#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/math/Vector3.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

// Both body sizes are absolute, not factors on the current scale: 2.5 against 2.2 makes the demon
// about 14% larger.
constexpr float kChangedScale = 2.5f;
constexpr float kNormalScale = 2.2f;
constexpr float kFormScale = 1.2f;
constexpr float kGlowTime = 5.0f;

// The transformation's cards, read by name at each use.
const std::string kChange = "Active_ElfDemonHunter";
const std::string kChangeCrit = "Active_ElfDemonHunter_1";
const std::string kChangeHeal = "Active_ElfDemonHunter_2";
const std::string kChangeShadow = "Active_ElfDemonHunter_3";
const std::string kChangeDodge = "Passive_ElfDemonHunter4_1";

}  // namespace

void PassiveElfDemonHunter4::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveElfDemonHunter4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveElfDemonHunter4::RespondToEventOnBaseHit);
}

void PassiveElfDemonHunter4::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    if (!PassiveSteps::HeroAlive(*this)) return;
    HeroAbillity* src = srcUnit.get();
    const BuffManager* buffs = PassiveSteps::Hero(*this)->buffManager.get();
    // The buff's name is the only mark of the transformed state, so no flag of this passive has to
    // be kept in step with it.
    if (buffs && buffs->IsBuffName(kChange).second != 0.0f) {
        // Transformed (by this passive or the active skill): a heal per hit, never a second change.
        if (const float heal = SkillSteps::CardValue(kChangeHeal); heal > 0.0f) {
            Acted();
            PassiveSteps::Heal(src, heal);
        }
        return;
    }
    if (!PassiveSteps::Chance(cardData->perlevel1)) return;
    Acted();
    PassiveSteps::Sound(*this);
    ChangeFrom(cardData->value2);
}

void PassiveElfDemonHunter4::ChangeFrom(float time) {
    HeroAbillity* src = srcUnit.get();
    if (!src) return;
    PassiveSteps::Visual(targetEffect, src, kGlowTime, PassiveSteps::Attach::Attached);
    // The form's template decides whether the buffs and the larger body come at all; without it
    // only the glow is shown.
    if (targetEffect2) {
        PassiveSteps::VisualOnBack(targetEffect2, src, kFormScale, time);
        src->transform().SetLocalScale(engine::Vector3::one() * kChangedScale);
        // Stored under the name that the hit handler looks up, so from here on hits heal rather
        // than roll again.
        PassiveSteps::NamedBuff(src, kChange, time, UnitStatsType::DamageAdd, SkillSteps::CardValue(kChange), true);
        // Each further stat goes under its own card's name, and a card whose value is not above 0
        // adds no buff.
        if (const float crit = SkillSteps::CardValue(kChangeCrit); crit > 0.0f) {
            PassiveSteps::NamedBuff(src, kChangeCrit, time, UnitStatsType::CriticalPer, crit, false);
        }
        if (const float shadow = SkillSteps::CardValue(kChangeShadow); shadow > 0.0f) {
            PassiveSteps::NamedBuff(src, kChangeShadow, time, UnitStatsType::ShadowPerNormal, shadow, false);
        }
        if (const float dodge = SkillSteps::CardValue(kChangeDodge); dodge > 0.0f) {
            PassiveSteps::NamedBuff(src, kChangeDodge, time, UnitStatsType::Dodge, dodge, false);
        }
    }
    // Uses the same `time` as the buffs, so the body shrinks as they run out.
    StartCoroutine(OnGameStartCoroutine(time));
}

engine::Co PassiveElfDemonHunter4::OnGameStartCoroutine(float time) {
    co_await engine::WaitForSeconds(time);
    // The hero is looked up after the wait, as it may be gone by then. It gets the fixed normal
    // size, not the one it had before the change.
    if (HeroAbillity* src = srcUnit.get()) src->transform().SetLocalScale(engine::Vector3::one() * kNormalScale);
}
