/*
 * Picks a random delay and calls Acted() only when StrikeAllEnemies returns true.
 */
#include "game/skills/StrikeAllPassive.h"

#include "engine/core/Random.h"

float StrikeAllPassive::Delay() { return engine::Random::Range(kEarliest, kLatest); }

void StrikeAllPassive::Act() {
    if (PassiveStrikes::StrikeAllEnemies(*this, after_, found_)) Acted();
}
