/*
 * Runs one endless loop from battle start that spawns a damage zone centred on the hero, arms it
 * with the hero's hit and scales it by the size upgrade. The loop ends when the hero is gone or
 * dying, and polls while there is no target.
 */
#include "game/skills/PassiveElfDemonHunter.h"

#include <algorithm>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectObject.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

constexpr float kFirstWait = 10.0f;
constexpr float kNoTargetWait = 1.0f;

}  // namespace

void PassiveElfDemonHunter::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveElfDemonHunter::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    while (true) {
        HeroStateControl* state = PassiveSteps::Hero(*this);
        if (!state) co_return;
        // Without a target the loop looks again after 1 s instead of spending a whole period, so
        // the ring comes soon after a fight begins.
        if (!PassiveSteps::HasTarget(*this)) {
            co_await engine::WaitForSeconds(kNoTargetWait);
            continue;
        }
        if (state->isDying) co_return;
        PassiveSteps::Sound(*this);
        AnimationContol* anim = state->animationContol.get();
        // A missing effect or animator skips only the zone; the wait at the end of the loop still
        // runs, which keeps the loop from spinning.
        if (targetEffect && anim) {
            EffectObject ring;
            ring.effect = targetEffect;
            ring.genPos = GenShootEffectType::Center;
            engine::GameObject* go = anim->GenAnimEffect(ring, false, true, cardData->value2);
            if (AOEDamage* zone = go ? go->GetComponent<AOEDamage>() : nullptr) {
                Acted();
                SkillSteps::ArmZone(*zone, PassiveSteps::Hit(*this, cardData->adfactor * cardPerValue1), srcUnit.get());
                // Two loops for each second of the zone's life: a `value2` of 5 gives 10.
                zone->loopCount = 2 * engine::Mathf::ToInt(cardData->value2);
                // A missing size upgrade (-1) makes no zone larger or inside out: it counts as 0.
                const float grow = std::max(cardPerValue2, 0.0f);
                go->transform().SetLocalScale(go->transform().localScale() * grow);
                // The reach takes the same factor as the visual, so at 1.5 both grow by half and
                // the ring still shows the area it hits.
                zone->range *= grow;
            }
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4 - cardValue3));
    }
}
