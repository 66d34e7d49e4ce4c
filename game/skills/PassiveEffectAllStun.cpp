#include "game/skills/PassiveEffectAllStun.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Random.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveStrikes.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectAllStun::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(StartRo());
}

engine::Co PassiveEffectAllStun::StartRo() {
    co_await engine::WaitForSeconds(engine::Random::Range(kEarliest, kLatest));
    Act();
}

void PassiveEffectAllStun::Act() {
    const auto after = [](HeroStateControl& enemy, float seconds) { enemy.Stun(seconds, true); };
    if (PassiveStrikes::StrikeAllEnemies(*this, after, enemies_)) Acted();
}
