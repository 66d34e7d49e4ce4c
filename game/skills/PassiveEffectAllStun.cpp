#include "game/skills/PassiveEffectAllStun.h"

#include "engine/core/Random.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveStrikes.h"
#include "game/skills/PassiveSteps.h"

float PassiveEffectAllStun::Delay() { return engine::Random::Range(kEarliest, kLatest); }

void PassiveEffectAllStun::Act() {
    const auto after = [](HeroStateControl& enemy, float seconds) { enemy.Stun(seconds, true); };
    if (PassiveStrikes::StrikeAllEnemies(*this, after, found_)) Acted();
}
