/*
 * Puts a glow and a timed damage buff on the unit itself; no other unit is involved.
 */
#include "game/skills/PassiveEffectFireExp.h"

#include "engine/core/GameObject.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectFireExp::Pass() {
    HeroAbillity* src = srcUnit.get();
    // Visual can return null, and the buff must not depend on it.
    if (engine::GameObject* glow = PassiveSteps::Visual(targetEffect, src, 5.0f, PassiveSteps::Attach::Free)) {
        glow->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    Acted();
    PassiveSteps::Buff(*this, src, cardData->value1, UnitStatsType::DamageAdd, cardData->perlevel1);
}
