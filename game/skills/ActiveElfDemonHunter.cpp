/*
 * Turns the source unit into its demon form for a limited time and then back. ActiveEffectAtStart
 * works out one duration t and gives it to the worn form, the buffs and the ChangeBack coroutine,
 * so they are all set to run equally long. The way back goes through EndChange, reached either
 * when the wait is over or from OnDisable when the object goes first; owesChangeBack_ tells the
 * two apart.
 */
#include "game/skills/ActiveElfDemonHunter.h"

#include <algorithm>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectSpawn.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

namespace {

constexpr float kChangedScale = 2.5f;
// EndChange sets this fixed scale; the scale the hero had before the change is not remembered.
constexpr float kNormalScale = 2.2f;

}  // namespace

void ActiveElfDemonHunter::ReadTemplate(const EffectFields& fields) {
    ActiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void ActiveElfDemonHunter::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveElfDemonHunter);
    HeroAbillity* src = srcUnit.get();
    if (!src) return;
    // The second upgrade adds seconds to the row's own: value1 of 8 with cardValue2 of 2 lasts 10.
    // A negative sum counts as 0.
    const float t = std::max(cardData->value1 + cardValue2, 0.0f);
    SkillSteps::VisualAt(targetEffect, src, 5.0f, true);

    if (targetEffect2) {
        isChanging = true;
        const HeroStateControl* state = src->heroStateControl.get();
        const AnimationContol* anim = state ? state->animationContol.get() : nullptr;
        // A form for no time at all is not worn (a copy spawned for 0 s would stay).
        if (engine::Transform* back = anim && t > 0.0f ? anim->backPos.get() : nullptr) {
            if (engine::GameObject* form = EffectSpawn::Spawn(targetEffect2, back->position(),
                                                              engine::Quaternion::identity(), back, t)) {
                form->transform().SetLocalPosition(engine::Vector3::zero());
                form->transform().SetLocalRotation(engine::Quaternion::identity());
                form->transform().SetLocalScale(engine::Vector3::one() * 1.2f);
            }
        }
        src->transform().SetLocalScale(engine::Vector3::one() * kChangedScale);
        SkillSteps::StatBuff(src, cardData->cardname, t, UnitStatsType::DamageAdd, cardPerValue1, true);
        if (cardValue1 > 0.0f) {
            SkillSteps::StatBuff(src, SkillSteps::UpgradeBuffName(*this, 1), t, UnitStatsType::CriticalPer, cardValue1,
                                 false);
        }
        if (cardValue3 > 0.0f) {
            SkillSteps::StatBuff(src, SkillSteps::UpgradeBuffName(*this, 3), t, UnitStatsType::ShadowPerNormal,
                                 cardValue3, false);
        }
        // Dodge depends on a separate passive card, not on this skill's three upgrades, so its
        // buff carries that card's name.
        static const std::string kDodgeCard = "Passive_ElfDemonHunter4_1";
        if (const float dodge = SkillSteps::CardValue(kDodgeCard); dodge > 0.0f) {
            SkillSteps::StatBuff(src, kDodgeCard, t, UnitStatsType::Dodge, dodge, false);
        }
    }
    owesChangeBack_ = true;
    StartCoroutine(ChangeBack(t));
}

engine::Co ActiveElfDemonHunter::ChangeBack(float t) {
    co_await engine::WaitForSeconds(t);
    EndChange();
}

// Clearing the flag first keeps a later OnDisable from ending the change a second time. A source
// that is already gone is skipped.
void ActiveElfDemonHunter::EndChange() {
    owesChangeBack_ = false;
    if (HeroAbillity* src = srcUnit.get()) src->transform().SetLocalScale(engine::Vector3::one() * kNormalScale);
    isChanging = false;
}

void ActiveElfDemonHunter::OnDisable() {
    if (owesChangeBack_) EndChange();
}
