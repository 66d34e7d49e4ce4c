/*
 * A basic hit from a living source that has a target draws against value4 plus the second upgrade,
 * and on success releases a zone of the EnemyOrigin kind.
 */
#include "game/skills/PassvieOrcArcher0.h"

#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassvieOrcArcher0::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassvieOrcArcher0::RespondToEventOnBaseHit);
}

void PassvieOrcArcher0::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    HeroAbillity* src = srcUnit.get();
    if (!SkillSteps::IsLiving(src) || !src->heroStateControl->target) return;
    // The comparison is strict: a draw equal to the sum fails.
    if (!(PassiveSteps::InclusiveDraw() < cardData->value4 + cardValue2) || !targetEffect) return;
    Acted();
    AttackInfoHandle hit = PassiveSteps::ZoneHit(*this, cardData->adfactor);
    if (hit) {
        hit->isSkill = false;
        hit->isOnHit = false;
        hit->skillName = cardData->cardname;
    }
    // Called even when no hit could be built; Zone then gets an empty handle.
    PassiveSteps::Zone(*this, targetEffect, GenShootEffectType::EnemyOrigin, std::move(hit));
}
