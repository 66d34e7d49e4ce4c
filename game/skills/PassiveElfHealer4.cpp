/*
 * One loop starts a wave every period while the hero lives, and each wave runs as a coroutine of
 * its own. A wave heals the allies in its radius pulse by pulse and, with the second upgrade,
 * damages the enemies there as well. Both use the shared list `units_`, which is filled anew
 * before each use.
 */
#include "game/skills/PassiveElfHealer4.h"

#include <algorithm>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

namespace {

// Ten pulses with nine gaps of 0.5 s take 4.5 s, so the 7 s visual outlasts the healing.
constexpr int kPulses = 10;
constexpr float kPulseGap = 0.5f;
constexpr float kRadius = 5.0f;
constexpr float kVisualTime = 7.0f;

}  // namespace

void PassiveElfHealer4::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveElfHealer4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnDie());
}

engine::Co PassiveElfHealer4::OnDie() {
    // Worked out once, so the same period serves the first wait and every later one.
    const float period = PassiveSteps::Period(*this, cardData->value4);
    co_await engine::WaitForSeconds(period);
    while (PassiveSteps::HeroAlive(*this)) {
        if (engine::GameObject* wave = PassiveSteps::Visual(targetEffect2, srcUnit.get(), kVisualTime,
                                                            PassiveSteps::Attach::Free)) {
            // The third upgrade's factor scales the visual; the clamp keeps a negative value from
            // turning it inside out.
            wave->transform().SetLocalScale(wave->transform().localScale() * std::max(cardPerValue3, 0.0f));
        }
        Acted();
        // Started beside the loop rather than awaited, so the period runs from the start of one
        // wave to the start of the next.
        StartCoroutine(HealWave());
        co_await engine::WaitForSeconds(period);
    }
}

// A wave once started runs its ten pulses, also when the hero falls meanwhile.
engine::Co PassiveElfHealer4::HealWave() {
    PassiveSteps::Sound(*this);
    const float radius = kRadius * cardPerValue3;
    const float heal = static_cast<float>(engine::Mathf::ToInt(cardData->perlevel1 * cardPerValue1));
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        // The first pulse lands at once; the gap comes only before the later ones.
        if (pulse > 0) co_await engine::WaitForSeconds(kPulseGap);
        PassiveSteps::Allies(*this, radius, units_);
        for (HeroAbillity* ally : units_) PassiveSteps::Heal(ally, heal);
        // Without the second upgrade the pulse ends after the heal.
        if (cardValue2 <= 0.0f) continue;
        AttackInfoHandle hit = PassiveSteps::Hit(*this, cardData->adfactor);
        if (!hit) continue;
        hit->isRange = true;
        // Replaces the damage computed from `adfactor` with a flat amount: `cardValue2` 20 and
        // `cardPerValue1` 1.5 give 30.
        hit->damage = engine::BigInteger(engine::Mathf::ToInt(cardValue2 * cardPerValue1));
        PassiveSteps::Enemies(*this, radius, units_);
        for (HeroAbillity* enemy : units_) {
            if (HeroStateControl* victim = enemy->heroStateControl.get()) victim->GetDamage(hit);
        }
    }
}
