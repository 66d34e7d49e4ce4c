/*
 * Spawns the fire object and arms its damage zone with the skill's hit, the burn and a scaled
 * range. Without a living source or a template nothing is spawned.
 */
#include "game/skills/ActiveHumanFireMage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/HeroAbillity.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void ActiveHumanFireMage::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveHumanFireMage);
    HeroAbillity* src = srcUnit.get();
    if (!SkillSteps::IsLiving(src) || !targetEffect) return;
    engine::GameObject* fire = SkillSteps::SpawnAtOrigin(*this);
    if (!fire) return;
    // The factor scales the whole position, height included: 1.2 gives (18, 0.24, 7.2).
    fire->transform().SetPosition(engine::Vector3(15.0f, 0.2f, 6.0f) * cardPerValue2);
    AOEDamage* zone = fire->GetComponent<AOEDamage>();
    if (!zone) return;
    SkillSteps::ArmZone(*zone, SkillSteps::SkillHit(*this, cardData->adfactor * cardPerValue1), src);
    zone->isFire = true;
    zone->fireDamage = engine::Mathf::ToInt(cardValue3);
    zone->range = std::max(zone->range * cardPerValue2, 0.0f);
}
