/*
 * Fills in the period and the pass that the aiming base class asks for. Each pass makes one
 * Strike, which places the zone, plays the sound and may turn the zone into a stunning one.
 */
#include "game/skills/PassivePaladin.h"

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

// The upgrade shortens the wait: value4 6 and cardValue3 2 give 4 seconds.
float PassivePaladin::PeriodSeconds() const { return cardData->value4 - cardValue3; }

float PassivePaladin::Pass(float period) {
    Strike();
    return period;
}

engine::GameObject* PassivePaladin::Strike() {
    if (!targetEffect) return nullptr;
    HeroStateControl* state = PassiveSteps::Hero(*this);
    engine::GameObject* target = state ? state->target.get() : nullptr;
    // The zero vector is a filler: without a target the call below gets a null pointer instead.
    const engine::Vector3 toward = target ? target->transform().position() : engine::Vector3(0, 0, 0);
    engine::GameObject* go =
        PassiveSteps::ZoneFacing(*this, targetEffect, GenShootEffectType::EnemyOrigin,
                                 PassiveSteps::Hit(*this, cardData->adfactor * cardPerValue1), target ? &toward : nullptr);
    // The sound comes with every try, also when nothing spawned.
    PassiveSteps::Sound(*this);
    if (!go) return nullptr;
    Acted();
    AOEDamage* zone = go->GetComponent<AOEDamage>();
    // The chance is drawn once per zone, not per victim.
    if (zone && cardValue2 > 0.0f && PassiveSteps::Chance(cardValue2)) zone->isStun = true;
    return go;
}
