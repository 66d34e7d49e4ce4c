/*
 * Hits the living enemies within reach once, in a single pass at the start, and knocks each back
 * by a distance taken from the second upgrade. Nothing happens when the source is not living.
 */
#include "game/skills/ActiveElfHealer.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectFields.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void ActiveElfHealer::ReadTemplate(const EffectFields& fields) {
    ActiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void ActiveElfHealer::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveElfHealer);
    const HeroAbillity* src = srcUnit.get();
    if (!SkillSteps::IsLiving(src)) return;
    const float x = transform().position().x;
    transform().SetPosition(engine::Vector3(x, 0.0f, 5.0f));

    static std::vector<HeroAbillity*> enemies;  // reused within this step
    SkillSteps::LivingUnits(false, enemies);
    const float distance = std::max(cardPerValue2 * cardData->value2, 0.0f);
    for (HeroAbillity* enemy : enemies) {
        // The limit is strict and has no lower end: with x at 2, an enemy at 16.9 is hit, one at
        // 17 is not, and one behind the effect is hit as well.
        if (!(enemy->transform().position().x < x + 15.0f)) continue;
        HeroStateControl* unit = enemy->heroStateControl.get();
        const AttackInfoHandle hit = SkillSteps::SkillHit(*this, cardData->adfactor * cardPerValue3);
        if (!hit || !unit) continue;
        hit->isRange = true;
        unit->GetDamage(hit);
        unit->Knockback(0.3f, distance, engine::Vector3(-1.0f, 0.0f, 0.0f));
    }
}
