#include "game/skills/PassiveOrcWarlock4.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveOrcWarlock4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveOrcWarlock4::RespondToEventOnBaseHit);
}

void PassiveOrcWarlock4::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    if (!PassiveSteps::HeroReady(*this)) return;
    if (!PassiveSteps::Chance(cardData->value4 + cardValue2) || !targetEffect) return;
    const engine::Vector3 toward = srcUnit->transform().position();
    engine::GameObject* go =
        PassiveSteps::ZoneFacing(*this, targetEffect, GenShootEffectType::EnemyOrigin, AttackInfoHandle(), &toward);
    PassiveSteps::Sound(*this);
    if (!go) return;
    Acted();
    AOEDamage* zone = go->GetComponent<AOEDamage>();
    if (!zone) return;
    // The pit's damage is a fixed magic amount, not the warlock's.
    SkillSteps::ArmZone(*zone, PassiveSteps::Hit(*this, 0.0f, cardData->perlevel1 + cardValue1), srcUnit.get());
    // A pooled pit starts from its template's ticks each time; a missing upgrade row adds none.
    zone->loopCount += std::max(0, 2 * static_cast<int>(cardValue3));
}
