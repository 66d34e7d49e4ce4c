#include "game/skills/PassiveUndeadMage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveUndeadMage::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveUndeadMage::RespondToEventOnBaseHit);
}

void PassiveUndeadMage::RespondToEventOnBaseHit(AttackInfo& totalDmg) {
    if (!PassiveSteps::HeroReady(*this)) return;
    HeroStateControl* victim = PassiveSteps::LivingVictim(totalDmg);
    if (!victim || !targetEffect) return;
    Acted();
    engine::GameObject* go = PassiveSteps::VisualAtBounds(targetEffect, victim->heroAbillity.get(), 0.0f);
    AOEDamage* zone = go ? go->GetComponent<AOEDamage>() : nullptr;
    if (!zone) return;
    AttackInfoHandle hit = PassiveSteps::ZoneHit(*this, cardData->adfactor);
    // An on-hit zone: the zone hands its own on-hit flag to every pass's hit.
    if (hit) hit->isOnHit = true;
    SkillSteps::ArmZone(*zone, std::move(hit), srcUnit.get());
    // A pooled copy comes back at its template's size, so each zone grows once.
    const float size = std::max(cardPerValue2, 0.0f);
    go->transform().SetLocalScale(go->transform().localScale() * size);
    zone->range *= size;
    if (PassiveSteps::Chance(cardValue1)) {
        zone->isFrost = true;
        zone->frostTime = cardPerValue3;
    }
}
