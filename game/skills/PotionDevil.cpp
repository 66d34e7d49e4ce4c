/*
 * Runs the shared BuffWalk with this potion's stat and amount.
 */
#include "game/skills/PotionDevil.h"

#include "game/skills/PotionSteps.h"

void PotionDevil::ActiveEffectAtStart() {
    StartCoroutine(PotionSteps::BuffWalk(*this, UnitStatsType::ShadowPerNormal, kShadowPerNormal));
}
