/*
 * Readies the zone already on the effect's object: the hit is armed first, then the direction,
 * freeze time, reach and scale are set on top. Without a zone the cast goes no further.
 */
#include "game/skills/ActiveUndeadMage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/EffectFields.h"
#include "game/skills/SkillSteps.h"

void ActiveUndeadMage::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveUndeadMage);
    AOEDamage* zone = GetComponent<AOEDamage>();
    if (!zone) {
        if (EffectFields::FirstNotice(gameObject()->name, "zone")) {
            engine::Debug::LogError("The blast effect '" + gameObject()->name + "' has no zone; it does nothing.");
        }
        return;
    }
    SkillSteps::ArmZone(*zone, SkillSteps::SkillHit(*this, cardData->adfactor * cardPerValue1), srcUnit.get());
    zone->direction = engine::Vector3(1.0f, 0.0f, 0.0f);
    // The upgrade adds to the zone's own freeze time: 2 with an upgrade of 0.5 gives 2.5, and a
    // negative sum becomes 0.
    zone->frostTime = std::max(zone->frostTime + cardValue2, 0.0f);
    // A missing upgrade row (-1) shrinks the blast to nothing rather than turning it inside out.
    const float grow = std::max(cardPerValue3, 0.0f);
    zone->range *= grow;
    transform().SetLocalScale(transform().localScale() * grow);
}
