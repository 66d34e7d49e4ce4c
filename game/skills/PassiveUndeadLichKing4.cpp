/*
 * Answers a basic hit with a chance of a damage zone, followed by a heal that grows with the
 * number of enemies near. The heal comes last and sits behind the same draw and the same template
 * check as the zone.
 */
#include "game/skills/PassiveUndeadLichKing4.h"

#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

constexpr float kHealRadius = 7.0f;

}  // namespace

void PassiveUndeadLichKing4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveUndeadLichKing4::RespondToEventOnBaseHit);
}

void PassiveUndeadLichKing4::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    if (!PassiveSteps::HeroReady(*this)) return;
    if (!PassiveSteps::Chance(cardData->perlevel1 + cardValue2)) return;
    Acted();
    PassiveSteps::Sound(*this);
    // The act is already counted and the sound played; without a template, both the zone and the
    // heal are skipped.
    if (!targetEffect) return;
    PassiveSteps::Zone(*this, targetEffect, GenShootEffectType::Origin,
                       PassiveSteps::Hit(*this, cardData->adfactor * cardPerValue1));
    if (cardValue3 <= 0.0f) return;
    // Counted around the passive itself (it stands with the king); no enemy near still heals
    // the least a heal gives.
    const int near = SkillSteps::EnemiesNear(gameObject(), kHealRadius, near_);
    // Four enemies near and a cardValue3 of 25 ask for a heal of 100.
    srcUnit->heroStateControl->Heal(Utility::MultiWithFloat(engine::BigInteger(near), cardValue3));
}
