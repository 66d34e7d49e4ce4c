#include "game/skills/PassiveEffectAllFrozen.h"

#include "engine/core/Random.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveStrikes.h"
#include "game/skills/PassiveSteps.h"

float PassiveEffectAllFrozen::Delay() { return engine::Random::Range(kEarliest, kLatest); }

void PassiveEffectAllFrozen::Act() {
    const auto after = [](HeroStateControl& enemy, float seconds) { enemy.Frozen(seconds, true); };
    if (PassiveStrikes::StrikeAllEnemies(*this, after, found_)) Acted();
}
