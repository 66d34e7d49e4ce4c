/*
 * Answers the hero's half-health event with a wave of pulses that hurt nearby enemies and heal the
 * hero by their number. The event handler starts HealWave, which spaces the pulses and stops once
 * the hero is no longer living; Pulse does one query, one shared hit and one heal.
 */
#include "game/skills/PassiveSkeletonWarrior4.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/math/Mathf.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveSkeletonWarrior4::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Flag("isGen", isGen);
}

void PassiveSkeletonWarrior4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventUnder50, &PassiveSkeletonWarrior4::RespondToEventOnBaseHit);
}

void PassiveSkeletonWarrior4::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    if (!isGen) StartCoroutine(HealWave());
}

engine::Co PassiveSkeletonWarrior4::HealWave() {
    PassiveSteps::Sound(*this);
    PassiveSteps::Visual(targetEffect, srcUnit.get(), 5.0f, PassiveSteps::Attach::Free);
    for (int i = 0; i < kPulses; ++i) {
        // The first pulse comes at once, so ten pulses span nine gaps: 4.5 s in all.
        if (i > 0) co_await engine::WaitForSeconds(kPulseGap);
        if (!SkillSteps::IsLiving(srcUnit.get())) co_return;
        Pulse();
    }
}

int PassiveSkeletonWarrior4::Pulse() {
    HeroAbillity* hero = srcUnit.get();
    // cardPerValue3 multiplies the radius: 1.2 would reach 12.
    const int found = PassiveSteps::Enemies(*this, kRadius * cardPerValue3, enemies_);
    Acted();
    // With nobody in range there is neither a hit nor a heal, yet the pulse still counts as an
    // act.
    if (found == 0) return 0;
    // One record for every enemy of the pulse: the fixed physical part, the hero's magic part.
    AttackInfoHandle hit = PassiveSteps::Hit(*this, cardData->adfactor);
    if (hit) {
        hit->isRange = true;
        hit->damage = engine::BigInteger(cardData->perlevel1 + cardValue2);
        for (HeroAbillity* enemy : enemies_) {
            if (HeroStateControl* state = enemy->heroStateControl.get()) state->GetDamage(hit);
        }
    }
    // The fraction is dropped before multiplying: 50.6 + 10 becomes 60, and three enemies heal
    // 180.
    PassiveSteps::Heal(hero, engine::BigInteger(engine::Mathf::ToInt(cardData->perlevel1 + cardValue1)) *
                                 engine::BigInteger(found));
    return found;
}
