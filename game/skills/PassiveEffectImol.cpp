/*
 * A pass flares on the unit, gathers enemies into found_ and deals them one shared hit.
 */
#include "game/skills/PassiveEffectImol.h"

#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectImol::Pass() {
    using PassiveSteps::Attach;
    PassiveSteps::Visual(targetEffect2, srcUnit.get(), kVisualTime, Attach::Free);
    if (PassiveSteps::Enemies(*this, kRange, found_) == 0) return;
    PassiveSteps::Sound(*this);
    AttackInfoHandle hit = PassiveSteps::Hit(*this, kHitFactor, cardData->perlevel1);
    if (!hit) return;
    hit->isRange = true;
    hit->isArea = true;
    // Reached only with an enemy in range and a hit built, so an empty pass shows the flare but
    // does not count as acting.
    Acted();
    for (HeroAbillity* enemy : found_) {
        PassiveSteps::Visual(targetEffect, enemy, kVisualTime, Attach::Free, engine::Vector3(0.0f, 1.0f, 0.0f));
        enemy->heroStateControl->GetDamage(hit);
    }
}
