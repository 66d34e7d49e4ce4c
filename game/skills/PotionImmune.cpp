/*
 * Runs the shared BuffWalk with this potion's stat and amount.
 */
#include "game/skills/PotionImmune.h"

#include "game/skills/PotionSteps.h"

void PotionImmune::ActiveEffectAtStart() {
    StartCoroutine(PotionSteps::BuffWalk(*this, UnitStatsType::ReduceDmg, kReduceDmg));
}
