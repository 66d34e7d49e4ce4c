/*
 * On the unit's death, places a damage zone whose magic damage is a share of the unit's health.
 * The hit is completed first because Zone takes it by move; the size is then set on the object
 * Zone returns.
 */
#include "game/skills/PassiveUndeadShield0.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"

void PassiveUndeadShield0::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    Listen(&HeroStateControl::OnEventDie, &PassiveUndeadShield0::RespondToEventOnBaseHit);
}

void PassiveUndeadShield0::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    // This runs on the death event, so only the unit's presence is asked for, not that it lives.
    HeroAbillity* src = srcUnit.get();
    if (!src || !targetEffect) return;
    Acted();
    AttackInfoHandle hit = PassiveSteps::ZoneHit(*this, cardData->adfactor);
    if (hit) {
        // With perlevel1 at 20 and cardValue1 at 10, a unit of 500 health bursts for 150.
        hit->magicDamage = Utility::MultiWithFloat(src->GetHealth(), (cardData->perlevel1 + cardValue1) * 0.01f);
        hit->damage = engine::BigInteger(0);
        hit->isSkill = true;
        hit->isOnHit = false;
    }
    engine::GameObject* go = PassiveSteps::Zone(*this, targetEffect, GenShootEffectType::Origin, std::move(hit));
    AOEDamage* zone = go ? go->GetComponent<AOEDamage>() : nullptr;
    if (!zone) return;
    // A missing stat card (-1) would turn the size over; it counts as none.
    const float factor = std::max(cardPerValue2, 0.0f);
    // Reach and visual take the same factor, so they grow together.
    zone->range *= factor;
    go->transform().SetLocalScale(go->transform().localScale() * factor);
}
