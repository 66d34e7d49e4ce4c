/*
 * Rolls for a burning zone on each basic hit. The handler builds the hit first, flags it, hands it
 * to the zone and then adds the upgrade's loops to the zone that came back.
 */
#include "game/skills/PassiveOrcMage0.h"

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveOrcMage0::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveOrcMage0::RespondToEventOnBaseHit);
}

void PassiveOrcMage0::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    if (!srcUnit) return;
    // The comparison is strict, so a draw equal to the chance fails.
    if (!(PassiveSteps::InclusiveDraw() < cardData->perlevel1 + cardValue1) || !targetEffect) return;
    Acted();
    AttackInfoHandle hit = PassiveSteps::ZoneHit(*this, 0.3f);
    if (hit) {
        hit->isSkill = true;
        hit->isDot = true;
        hit->isOnHit = false;
    }
    // The flags must be set before this call, because the handle is moved into it.
    engine::GameObject* go = PassiveSteps::Zone(*this, targetEffect, GenShootEffectType::EnemyOrigin, std::move(hit));
    // A pooled zone starts from its template's count each time.
    if (AOEDamage* zone = go ? go->GetComponent<AOEDamage>() : nullptr) zone->loopCount += static_cast<int>(cardValue2);
}
