/*
 * Answers a basic hit with a rolled blast and, with the third upgrade, a heal. OnGameStart hooks
 * up the handler once both start checks pass. The handler then tests readiness, chance and zone
 * template in turn before it counts as acted, so a failed check leaves no sound, zone or heal.
 */
#include "game/skills/PassiveHumanFireMage4.h"

#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"

void PassiveHumanFireMage4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveHumanFireMage4::RespondToEventOnBaseHit);
}

void PassiveHumanFireMage4::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    if (!PassiveSteps::HeroReady(*this)) return;
    if (!PassiveSteps::Chance(cardData->perlevel1 + cardValue2)) return;
    if (!targetEffect) return;
    HeroStateControl* hero = PassiveSteps::Hero(*this);
    Acted();
    PassiveSteps::Play(skillSound, 0);
    const engine::Vector3 toward = hero->target->transform().position();
    PassiveSteps::ZoneFacing(*this, targetEffect, GenShootEffectType::Origin,
                             PassiveSteps::Hit(*this, cardData->adfactor * cardPerValue1), &toward);
    // The heal comes with the proc, whether the zone spawned or not.
    if (cardValue3 > 0.0f) {
        HeroAbillity* ability = hero->heroAbillity.get();
        // cardValue3 is a percent: 5 on 1000 health heals 50.
        hero->Heal(Utility::MultiWithFloat(ability->GetHealth(), cardValue3 * 0.01f));
    }
}
