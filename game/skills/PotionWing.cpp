/*
 * Buffs the player's units in random order, with visuals on each. Wings takes a snapshot of the
 * living units after the first wait, shuffles it and serves one per step; Serve adds the glow, the
 * wings and two stat buffs. Units that join after the snapshot are not served.
 */
#include "game/skills/PotionWing.h"

#include <set>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/foundation/data/CardData.h"
#include "game/skills/PotionSteps.h"
#include "game/skills/SkillSteps.h"

void PotionWing::ActiveEffectAtStart() { StartCoroutine(Wings()); }

engine::Co PotionWing::Wings() {
    co_await engine::WaitForSeconds(PotionSteps::kFirstWait);
    std::vector<HeroAbillity*> living;
    SkillSteps::LivingUnits(true, living);
    if (living.empty()) co_return;
    // Held across the pauses: a unit gone since reads as null and is passed over.
    std::vector<engine::Ref<HeroAbillity>> units(living.begin(), living.end());
    ExtensionMethods::Shuffle(units);
    if (!cardData) {
        static std::set<std::string> logged;
        if (logged.insert(skillName).second) {
            engine::Debug::LogError("The potion " + skillName + " has no card row; its units get no buff.");
        }
    }
    for (size_t i = 0; i < units.size(); ++i) {
        // The pause comes before each unit but the first, so none trails the last; five units take
        // 0.8 s.
        if (i > 0) co_await engine::WaitForSeconds(PotionSteps::kUnitGap);
        HeroAbillity* unit = units[i].get();
        // Checked after the pause, because a unit living at the snapshot may have died or gone
        // since.
        if (SkillSteps::IsLiving(unit)) Serve(unit);
    }
}

void PotionWing::Serve(HeroAbillity* unit) {
    PotionSteps::PlaySound(*this);
    SkillSteps::VisualAt(targetEffect, unit, kGlowTime, true);
    // Wings and both buffs share this time, so they end together; without a row it is 0 and the
    // wings are removed at once.
    const float duration = cardData ? cardData->perlevel1 : 0.0f;
    const AnimationContol* anim = unit->heroStateControl->animationContol.get();
    if (engine::Transform* back = anim ? anim->backPos.get() : nullptr; back && targetEffect2) {
        if (engine::GameObject* wings = engine::Instantiate(*targetEffect2, back)) {
            // The wings are a child of the back transform and follow it; the local values are
            // reset so that the template's own offset and turn do not count.
            wings->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
            wings->transform().SetLocalRotation(engine::Quaternion::identity());
            wings->transform().SetLocalScale(engine::Vector3(kWingScale, kWingScale, kWingScale));
            engine::Destroy(wings, duration);
        }
    }
    if (!cardData) return;
    // Both buffs use the same card name, so only the first asks for the icon.
    SkillSteps::StatBuff(unit, cardData->cardname, duration, UnitStatsType::DamageAdd, kDamageAdd, true);
    SkillSteps::StatBuff(unit, cardData->cardname, duration, UnitStatsType::AttackSpeed, kAttackSpeed, false);
}
