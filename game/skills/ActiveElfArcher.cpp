#include "game/skills/ActiveElfArcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/AOEDamage.h"
#include "game/foundation/Utility.h"
#include "game/skills/ActiveActs.h"

void ActiveElfArcher::ReadTemplate(const EffectFields& fields) {
    ActiveEffect::ReadTemplate(fields);
    aoeDamage = gameObject()->GetComponent<AOEDamage>();
    if (const AOEDamage* zone = aoeDamage.get(); zone && zone->collider) {
        boxSize_ = zone->collider->size();
        hasBox_ = true;
    }
}

void ActiveElfArcher::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveElfArcher);
    AOEDamage* zone = aoeDamage.get();
    if (!zone) return;
    // The zone takes its hit's damage as its base on its first pass, which comes after this.
    if (AttackInfo* hit = zone->attackInfo.get()) {
        hit->damage = Utility::MultiWithFloat(hit->damage, cardData->adfactor * cardPerValue1);
    }
    // The box grows from its template size, never from an earlier cast's.
    if (engine::BoxCollider* box = zone->collider.get(); box && hasBox_) {
        box->SetSize(boxSize_ * std::max(cardPerValue2, 0.0f));
    }
    if (cardValue3 > 0.0f) {
        zone->isStun = true;
        zone->isStunForce = true;
        zone->stunTime = cardValue3 + 1.0f;
    }
}
